// The base of the drag-and-drop tasks: coins onto the counter, pieces into the picture book.
// A game has pieces (DragGame_Child) and drop targets (DragGame_Parent); a piece belongs on a
// target with its number. A scene controller derives from DragGame, sets a game up
// (OverrideLevelParams), starts it (StartGame) and each frame calls one control style: drag
// control (UpdateHard: carry a piece and let it go over a target) or tap control (UpdateEasy: a
// tap sends a piece to its target by itself).
//
// Outcomes go out through static events, which the scene answers with voice lines. A wrong drop
// never fails the game: the piece glides home and can be tried again. After `helperDelay`
// seconds without a correct drop the first helper prompt comes, as long again later the second,
// and so on in turn; StartGame and every correct drop restart the count. The last correct drop
// sets `partsLeft` to 0, and the next control frame ends the game and raises OnGameFinished
// once. A scene that counts below 0 on its own gets control frames that do nothing.
//
//   class Shop : public Bomsel::DragGame {
//     void Start() override { OverrideLevelParams(3, false, ""); StartGame(); }
//     void Update() override { hard ? UpdateHard() : UpdateEasy(); }
//   };
//   DragGame::OnDropCorrect += engine::Callback<DragGame::DropCorrect>(this, &Shop::Paid);
#pragma once

#include <cstdint>
#include <string>

#include "engine/objects/component.h"
#include "engine/objects/game_static.h"
#include "engine/objects/object.h"
#include "engine/objects/transform.h"
#include "engine/time/routine.h"
#include "framework/services/safe_event.h"
#include "story/drag/drag_game_child.h"
#include "story/drag/drag_game_parent.h"

namespace Bomsel {

class PlayerController;

class DragGame : public engine::Component {
 public:
  using DropCorrect = void(DragGame_Child& element, DragGame_Parent& parent);
  using DropWrong = void();
  using dDropReturnedBack = void(DragGame_Child& element);
  using GameFinished = void();
  using delHelper = void();

  // A piece reached its target.
  static inline engine::GameStatic<Kelvo::SafeEvent<DropCorrect>> OnDropCorrect{"DragGame"};
  // Drag control: a piece was let go over a target of another number.
  static inline engine::GameStatic<Kelvo::SafeEvent<DropCorrect>> OnDropWrong{"DragGame"};
  // Tap control: no target takes the tapped piece.
  static inline engine::GameStatic<Kelvo::SafeEvent<DropWrong>> OnDropWrongNoPar{"DragGame"};
  // A wrongly dropped piece is home again.
  static inline engine::GameStatic<Kelvo::SafeEvent<dDropReturnedBack>> OnReturnedBack{"DragGame"};
  // All pieces are placed.
  static inline engine::GameStatic<Kelvo::SafeEvent<GameFinished>> OnGameFinished{"DragGame"};
  // The two helper prompts, in turn.
  static inline engine::GameStatic<Kelvo::SafeEvent<delHelper>> OnHelperFirst{"DragGame"};
  static inline engine::GameStatic<Kelvo::SafeEvent<delHelper>> OnHelperSecond{"DragGame"};

  // The game's speaking character, kept for the scene.
  engine::Handle<PlayerController> tamsiController_base;
  bool game = false;
  // The piece carried (drag control) or the object last tapped (tap control).
  engine::Handle<engine::Transform> hit;
  // From a pick-up until the next release.
  bool pressed = false;
  int partsLeft = 0;
  // Pieces are the objects whose name contains `nameChild`, not every DragGame_Child.
  bool isGetByName = false;
  std::string nameChild;
  // Game time summed over the control frames of a running game.
  float helperTimer = 0;
  engine::RoutineHandle ieHelper;
  // Seconds of game time between helper prompts.
  uint8_t helperDelay = 5;

  // Runs the game and starts the helper count.
  virtual void StartGame();
  // Sets up the next game.
  virtual void OverrideLevelParams(int _partsLeft, bool _isGetByName, std::string _nameChild,
                                   engine::Handle<PlayerController> _tamsiControler);
  virtual void OverrideLevelParams(int _partsLeft, bool _isGetByName, std::string _nameChild);
  // One frame of tap control.
  virtual void UpdateEasy();
  // Adds the frame's game time to `helperTimer`.
  virtual void HelperUpdate();
  // Whether the target takes the piece: both exist, the piece has a DragGame_Child and the
  // numbers are equal.
  virtual bool CheckIsDropCorrect(DragGame_Parent* hit2, engine::Transform* hit);
  // The glide of a placed piece onto its target (5 x dt of the way a frame, until within
  // 0.005), then its sprites' orders and layers return.
  virtual engine::Routine MoveToCorrectPlace(engine::Handle<engine::Transform> _from,
                                             engine::Handle<engine::Transform> _to);
  // The glide of a wrongly dropped piece home (until within 0.05); then it can be taken again
  // and OnReturnedBack is raised.
  virtual engine::Routine MoveBack(engine::Handle<engine::Transform> _objectToMove);
  // Restarts the helper loop.
  virtual void RunHelper();
  virtual void StopHelper();
  virtual void OverrideHelperDelay(uint8_t _time);
  // The helper loop: both prompts in turn while the game runs.
  virtual engine::Routine Helper();

  // One frame of drag control.
  void UpdateHard();
  // The family's sorting layers for a drag game: "up2" under "Bomsel_mama", "up1" under
  // "Bomsel_papa", "up4" under "Tamsi", "up5" under "Ferlo", and 20 orders more under "Ferlo".
  void InitLayers();

 protected:
  // The base's first frame: InitLayers. A scene with a first frame of its own replaces it.
  void Start() override;

 private:
  // The piece of that object: a DragGame_Child, on an object whose name contains `nameChild`
  // when pieces are recognised by name; else null.
  DragGame_Child* PieceOf(engine::Transform* object) const;
  // The carried piece, if it still exists.
  DragGame_Child* Carried() const;
  // Ends the game when every piece is placed; whether the control frame stops here.
  bool Finished(bool warn_without_subscribers);
  // The piece leaves the game's other pieces: collider off, sprites lifted.
  static void Lift(DragGame_Child& piece);
  // Placing `piece` on `target`: the glide, the count, its state, the event, the helper.
  void Place(DragGame_Child& piece, DragGame_Parent& target);
};

}  // namespace Bomsel
