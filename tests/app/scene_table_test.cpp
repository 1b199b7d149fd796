// Every build position of the game, started as `bomsel --scene N` starts it, in a fresh game with
// a seeded random source, on the computer and on the phone: the scene becomes active at once,
// without a scene switch, and nothing on the way is a warning or an error but what the game's
// own rules write.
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
#include "framework/game/scene_loader.h"
#include "framework/game/scenes.h"
#include "tests/app/loopback_promotion.h"
#include "tests/support/packaged_resources.h"
#include "tests/support/scene_dump.h"
#include "tests/support/temporary_folder.h"

namespace {

// On the phone the lunch tray shows its feed as it starts, before the ad SDK has loaded one, and
// the edition's ad layer says so; that is the layer's own rule, not a fault of the start.
bool WrittenByTheGamesRules(engine::Platform platform, const std::string& scene,
                            const engine::LogEntry& entry) {
  return platform == engine::Platform::Android && scene == "Scene8" &&
         entry.message == "信息流无法显示，请先加载广告";
}

// The warnings, errors and exceptions logged, one a line.
std::string Complaints(const engine::LogCapture& log, engine::Platform platform,
                       const std::string& scene) {
  std::string lines;
  for (const engine::LogEntry& entry : log.Entries()) {
    if (entry.level >= engine::LogLevel::Warning && !WrittenByTheGamesRules(platform, scene, entry))
      lines += entry.message + '\n';
  }
  return lines;
}

class SceneTable : public testing::TestWithParam<engine::Platform> {};

TEST_P(SceneTable, EveryBuildPositionOpensInAFreshGameWithoutASwitchAWarningOrAnError) {
  const engine::Platform platform = GetParam();
  const char* dumps = std::getenv("BOMSEL_SCENE_DUMPS");
  // The boot scene, the car ride's two pages, then every scene of the list from the main menu on.
  const int positions = 3 + Kelvo::kScenesCount - static_cast<int>(Kelvo::Scenes::MainMenu);
  for (int position = 0; position < positions; ++position) {
    engine::testing::TemporaryFolder data{"scene-table"};
    engine::EngineOptions options = engine::testing::WithPackagedResources();
    options.data_folder = data.path();
    options.random_seed = 21;
    options.platform = platform;
    engine::LogCapture log;
    app::Game game(options);
    engine::Engine& engine = game.engine();
    app::testing::PromotionOnLoopback();
    const std::string name = engine.scenes().NameOfBuildIndex(position);
    ASSERT_FALSE(name.empty()) << "no scene at build position " << position;
    game.Boot(name);
    EXPECT_EQ(engine.scenes().activeScene()->name(), name) << "build position " << position;
    engine.Tick(1.0 / 60);  // the scene's first frame: its components start
    EXPECT_EQ(engine.scenes().activeScene()->name(), name) << "build position " << position;
    if (position > 0) {
      EXPECT_FALSE(Kelvo::SceneLoader::IsLoadingLevel()) << name << ": a switch is under way";
    }
    EXPECT_EQ(Complaints(log, platform, name), "") << name << " at build position " << position;
    if (dumps && platform == engine::Platform::Desktop) {
      std::ofstream(std::filesystem::path(dumps) / (std::to_string(position) + "_" + name + ".txt"))
          << engine::testing::DumpScene(*engine.scenes().activeScene());
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Platforms, SceneTable,
                         testing::Values(engine::Platform::Desktop, engine::Platform::Android),
                         [](const testing::TestParamInfo<engine::Platform>& info) {
                           return std::string(engine::ToString(info.param));
                         });

}  // namespace
