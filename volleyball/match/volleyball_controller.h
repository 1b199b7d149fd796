// The match: the score, the serve after every point, the end at five.
//
// A fall scores for the side that did not let the ball fall (InitBall, with the member who let
// it fall; the countdown's end calls it with no one, for the first serve). Every serve goes to a
// random dolphin: the first of a match from local (0, 7, 1), every later one from (0, 0, 1).
// When a side reaches five the match ends: fireworks when the family leads, the ball goes, the
// score is shown and "count" plays. Taps on players are picked here once a frame.
//
//   VolleyballController::Instance->GameEnable(false);   // holds the ball's flight
#pragma once

#include <memory>

#include "engine/objects/component.h"
#include "engine/objects/game_object.h"
#include "engine/objects/game_static.h"
#include "engine/objects/object.h"
#include "volleyball/match/match_interface.h"
#include "volleyball/match/player.h"
#include "volleyball/match/score.h"
#include "volleyball/shell/game_controller.h"
#include "volleyball/shell/select_selecteble.h"

namespace volleyball {

class C_Krab;
class C_Tuturial;

class VolleyballController : public GameController {
 public:
  static inline engine::GameStatic<engine::Handle<VolleyballController>> Instance;
  // The member who last took the ball; cleared at every serve.
  static inline engine::GameStatic<engine::Handle<Player>> _whoSubmit;
  // Until the first serve of a match has placed the ball.
  static inline engine::GameStatic<bool> isFirstStart = true;

  std::unique_ptr<volleyball::Score> Score = std::make_unique<volleyball::Score>();
  engine::Handle<C_Krab> _krab;
  // Its children hold the fireworks.
  engine::Handle<engine::GameObject> _effects;
  engine::Handle<C_Tuturial> _tutor;
  // The first-hit hint may still show.
  bool isFirsHit = true;

  // The reference component on the object `_Interface` names.
  volleyball::Interface* Interface();

  void InitBall(Player* sender);
  void Win();
  void DoGameOVER();
  // True lets the ball's current flight go on, false holds it.
  void GameEnable(bool enable);

 protected:
  void ButtonInitor() override {}
  void SelectebleInit() override;
  void GameInitor() override;
  void GameStart() override;
  void PlaginInitor() override {}
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Serve();
  // Every firework under `_effects` plays.
  void PlayFireworks();
  void HideBall();

  std::unique_ptr<SelectSelecteble<Player>> _selecteble;
  engine::Handle<volleyball::Interface> _interface;
};

}  // namespace volleyball
