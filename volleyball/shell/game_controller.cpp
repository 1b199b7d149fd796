/*
 * Drives the five hooks from the two component callbacks; only PlaginInitor is guarded, and only
 * against std::exception, so anything thrown by another hook leaves the callback.
 */
#include "volleyball/shell/game_controller.h"

#include <exception>
#include <string>

#include "engine/log.h"

namespace volleyball {

void GameController::Awake() {
  _state = GameState::Menu;
  ButtonInitor();
  SelectebleInit();
  GameInitor();
}

void GameController::Start() {
  GameStart();
  try {
    PlaginInitor();
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("GameController PlaginInitor Exception ") + e.what());
  }
}

}  // namespace volleyball
