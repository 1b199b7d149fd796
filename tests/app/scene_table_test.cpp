// Every build position of the game, built as `bomsel --scene N` starts it, in a fresh game with a
// seeded random source: the scene becomes active and nothing on the way is a warning or an error.
//
// With BOMSEL_SCENE_DUMPS set to a folder, the test also writes each scene as it stands once
// active (tests/support/scene_dump.h), as "<position>_<name>.txt": run before and after a change
// to the layouts, the two folders show whether the same objects were built.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/game.h"
#include "engine/log.h"
#include "framework/game/scenes.h"
#include "framework/settings/kelvo_settings.h"
#include "tests/support/packaged_resources.h"
#include "tests/support/scene_dump.h"
#include "tests/support/temporary_folder.h"

namespace {

// The warnings, errors and exceptions logged, one a line.
std::string Complaints(const engine::LogCapture& log) {
  std::string lines;
  for (const engine::LogEntry& entry : log.Entries()) {
    if (entry.level >= engine::LogLevel::Warning)
      lines += entry.message + '\n';
  }
  return lines;
}

TEST(SceneTable, EveryBuildPositionBuildsInAFreshGameWithoutAWarningOrAnError) {
  const char* dumps = std::getenv("BOMSEL_SCENE_DUMPS");
  // The boot scene, the car ride's two pages, then every scene of the list from the main menu on.
  const int positions = 3 + Kelvo::kScenesCount - static_cast<int>(Kelvo::Scenes::MainMenu);
  for (int position = 0; position < positions; ++position) {
    engine::testing::TemporaryFolder data{"scene-table"};
    engine::EngineOptions options = engine::testing::WithPackagedResources();
    options.data_folder = data.path();
    options.random_seed = 21;
    engine::LogCapture log;
    app::Game game(options);
    engine::Engine& engine = game.engine();
    const std::string name = engine.scenes().NameOfBuildIndex(position);
    ASSERT_FALSE(name.empty()) << "no scene at build position " << position;
    if (position > 0)
      Kelvo::KelvoSettings::settings().first_scene_name = name;
    game.Boot();
    for (int frame = 0; frame < 600 && engine.scenes().activeScene()->name() != name; ++frame)
      engine.Tick(1.0 / 60);
    engine.Tick(1.0 / 60);  // the scene's first frame: its components start
    EXPECT_EQ(engine.scenes().activeScene()->name(), name) << "build position " << position;
    EXPECT_EQ(Complaints(log), "") << name << " at build position " << position;
    if (dumps) {
      std::ofstream(std::filesystem::path(dumps) / (std::to_string(position) + "_" + name + ".txt"))
          << engine::testing::DumpScene(*engine.scenes().activeScene());
    }
  }
}

}  // namespace
