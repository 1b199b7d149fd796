// Whole runs of bomsel as its command line asks for them: the last frame's picture, the start at
// a build position, and a seeded random source.
#include "app/run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/io/texture.h"
#include "engine/log.h"
#include "tests/support/files.h"
#include "tests/support/temporary_folder.h"

namespace app {
namespace {

class RunTest : public testing::Test {
 protected:
  RunTest() {
    options_.data_folder = folder_.path() / "data";
    options_.cache_folder = folder_.path() / "data" / "cache";
    options_.resources_folder = BOMSEL_CONTENT_DIR;
  }

  std::filesystem::path Script(const std::string& text) {
    const std::filesystem::path file = folder_.path() / "script.txt";
    std::ofstream(file) << text;
    return file;
  }

  engine::testing::TemporaryFolder folder_{"run"};
  Options options_;
  std::atomic<bool> interrupted_{false};
  engine::LogCapture log_;
};

TEST_F(RunTest, TheLastFrameOfTheRunIsWrittenAsAPicture) {
  options_.seconds = 2;
  options_.screenshot = folder_.path() / "last.png";
  EXPECT_EQ(RunGame(options_, interrupted_), 0);
  engine::Texture2D picture;
  ASSERT_TRUE(picture.LoadImage(engine::testing::ReadFile(*options_.screenshot)));
  EXPECT_EQ(picture.width(), 1920);
  EXPECT_EQ(picture.height(), 1080);
  EXPECT_TRUE(log_.Contains("screenshot written to " + options_.screenshot->string()));

  options_.screenshot = "/nonexistent/last.png";
  EXPECT_EQ(RunGame(options_, interrupted_), 1) << "a picture that cannot be written fails";
  EXPECT_TRUE(log_.Contains("screenshot: cannot write /nonexistent/last.png"));
}

TEST_F(RunTest, TheStartGoesToTheBuildPositionAsked) {
  options_.scene = 6;  // Scene1
  options_.script = Script("wait-scene Scene1 5\nexpect-scene MainMenu\n");
  EXPECT_EQ(RunGame(options_, interrupted_), 1);
  EXPECT_TRUE(log_.Contains("scene Scene1 is active (build position 6)"));
  EXPECT_TRUE(log_.Contains("script line 2: active scene is Scene1, expected MainMenu"));
  EXPECT_FALSE(log_.Contains("scene MainMenu is active"));

  options_.scene = 999;
  EXPECT_EQ(RunGame(options_, interrupted_), 2) << "no scene there";
}

TEST_F(RunTest, TheSeedGoesToTheEnginesRandomSource) {
  options_.seed = 7;
  const engine::EngineOptions seeded = EngineOptionsOf(options_);
  EXPECT_EQ(seeded.random_seed, 7u);
  EXPECT_EQ(seeded.data_folder, options_.data_folder);
  const auto first_draw = [](const engine::EngineOptions& engine_options) {
    engine::Engine engine(engine_options);
    return engine.random().Value();
  };
  EXPECT_EQ(first_draw(seeded), first_draw(seeded)) << "a seeded run repeats its draws";
  options_.seed = std::nullopt;
  EXPECT_EQ(EngineOptionsOf(options_).random_seed, std::nullopt);
}

}  // namespace
}  // namespace app
