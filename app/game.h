// The composition root: makes the engine, registers the game's content and start-up hooks, and
// boots the game through its two start-up stages.
//
// On the editor platform the game plays as an editor plays it: the scene open in the editor (the
// boot scene unless another is asked for) is the active scene from the start, and every hook runs
// before its objects are made, none after. Opened in the boot scene the game goes on through the
// splash to the menu; opened in another scene it stays there.
//
// Elsewhere the game always boots in the boot scene, whose objects (the edition's ad layer) live
// on. A start scene other than the boot scene is opened after them and is the active scene while
// the hooks that follow the first scene run, so the start-up finds the game started there and
// asks for no splash and no first scene; its objects are made after those hooks. The opening is
// thus no scene switch: no fade and no scene offers.
//
//   app::Game game(options);
//   game.Boot();
//   game.engine().RunFor(5);
//   game.Quit();
#pragma once

#include <memory>
#include <string_view>

#include "content/scene_layouts.h"
#include "engine/engine.h"
#include "framework/startup/startup_hooks.h"

namespace app {

class Game {
 public:
  explicit Game(engine::EngineOptions options);
  ~Game();

  // Hooks before the first scene, the boot scene, then the hooks after it. `start_scene` is the
  // scene open in the editor; on other platforms the scene opened after the boot scene's objects.
  void Boot(std::string_view start_scene = content::kBootScene);
  // The quit path (when the game has not quit already), then a closing log line.
  void Quit();

  engine::Engine& engine() { return *engine_; }
  const Kelvo::StartupHooks& hooks() const { return hooks_; }

 private:
  std::unique_ptr<engine::Engine> engine_;
  Kelvo::StartupHooks hooks_;
};

}  // namespace app
