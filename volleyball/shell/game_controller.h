// The template of the match's scene controllers: five hooks a controller fills, run in a fixed
// order. At creation the game state returns to Menu, then ButtonInitor, SelectebleInit and
// GameInitor run; before the first frame GameStart, then PlaginInitor (a failure there is logged
// and the game goes on).
//
//   class VolleyballController : public GameController { ... void GameInitor() override; };
#pragma once

#include "engine/objects/component.h"
#include "engine/objects/game_static.h"
#include "engine/objects/object.h"
#include "engine/objects/transform.h"

namespace volleyball {

enum class GameState { Menu, Game };

class GameController : public engine::Component {
 public:
  // Written by the play buttons, the restart and the pause panel's menu button.
  static inline engine::GameStatic<GameState> _state = GameState::Menu;
  // The object that holds the scene's reference component.
  engine::Handle<engine::Transform> _Interface;

 protected:
  virtual void GameStart() = 0;
  virtual void ButtonInitor() = 0;
  virtual void SelectebleInit() = 0;
  virtual void GameInitor() = 0;
  virtual void PlaginInitor() = 0;

  void Awake() override;
  void Start() override;
};

}  // namespace volleyball
