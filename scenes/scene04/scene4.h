// The picture book of the third level ("Scene4"): two six-piece puzzles, one on each spread, on
// the drag game (story/drag/drag_game.h). Drag control unless the stored preference
// "controlIsHard" is nonzero, which gives tap control (a tapped piece flies to its slot).
//
// The script: fade-in, 1.2 s; the book opens; the first puzzle shows; "kd-10"; the game starts
// while Tamsi says "kd-11"; six pieces placed ("kd-19"); Ferlo's "kd-20"; the book turns to the
// second puzzle; six more pieces; 1 s; the fade to "Scene4_End". Each placed piece is praised, a
// piece dropped on a wrong slot draws a gentle line, and the drag game's first hint brings
// "kd-12". In a development build the key Q sets the game running (a finished one finishes
// again at once).
//
// The book's animation end is a one-shot latch (`bookAnimPlaying`): an end that comes before
// the script waits for it is kept until the script has read it.
#pragma once

#include <string>

#include "engine/objects/game_object.h"
#include "engine/objects/object.h"
#include "engine/time/routine.h"
#include "story/characters/player_controller.h"
#include "story/drag/drag_game.h"

namespace Bomsel {

class Scene4 : public DragGame {
 public:
  engine::Handle<PlayerController> tamsiController;
  engine::Handle<PlayerController> ferloController;
  engine::Handle<engine::GameObject> puzzle1;
  engine::Handle<engine::GameObject> puzzle2;
  bool controlIsHard = false;
  bool bookAnimPlaying = false;

  engine::Routine Process();
  // Tamsi says the line after every other line stops; ends when it has ended.
  engine::Routine Say(std::string key);

  void EGameFinished();
  void OnDropCorrectMet(DragGame_Child& piece, DragGame_Parent& slot);
  void OnDropWrongMet(DragGame_Child& piece, DragGame_Parent& slot);
  void OnAnim(bool ended);
  void DragGame_OnHelperFirst();
  void DragGame_OnHelperSecond();
  void DragGame_OnDropWrongNoPar() {}

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

 private:
  // Waits for the book's latch, then clears it.
  engine::Routine WaitForBook();
  // Six pieces with Tamsi speaking, and the game runs.
  void StartPuzzle();
};

}  // namespace Bomsel
