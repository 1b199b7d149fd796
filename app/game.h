// The composition root: makes the engine, registers the game's content and start-up hooks, and
// boots the game through its two start-up stages.
//
//   app::Game game(options);
//   game.Boot();
//   game.engine().RunFor(5);
//   game.Quit();
#pragma once

#include <memory>

#include "engine/engine.h"
#include "framework/services/awake_static.h"

namespace app {

class Game {
 public:
  explicit Game(engine::EngineOptions options);
  ~Game();

  // Hooks before the first scene, the boot scene, then the hooks after it.
  void Boot();
  // The quit path (when the game has not quit already), then a closing log line.
  void Quit();

  engine::Engine& engine() { return *engine_; }
  const Kelvo::StartupHooks& hooks() const { return hooks_; }

 private:
  std::unique_ptr<engine::Engine> engine_;
  Kelvo::StartupHooks hooks_;
};

}  // namespace app
