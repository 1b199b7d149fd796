// The real game's start: the boot scene, the configured splash scenes and the main menu.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ads/edition/darvo_sdk.h"
#include "app/game.h"
#include "engine/log.h"
#include "framework/game/scene_loader.h"
#include "framework/settings/kelvo_settings.h"
#include "scenes/scene01/scene1_plane.h"
#include "story/menu/main_menu_controller.h"
#include "story/sound/sound_music_controller.h"
#include "story/toolkit/static_params.h"
#include "tests/app/loopback_promotion.h"
#include "tests/support/packaged_resources.h"
#include "tests/support/temporary_folder.h"
#include "volleyball/match/dolphins_family_member.h"
#include "volleyball/match/player.h"

namespace {

using Kelvo::SceneLoader;
using Kelvo::Scenes;

// Each test runs the game on fresh folders of its own: persistent data and, when the test gives
// settings, packaged resources holding its ProjectSettings record and the packaged animators
// (the main menu's book and family need theirs).
class GameBoot : public testing::Test {
 protected:
  GameBoot() { options_.data_folder = data_.path(); }

  void Start(const std::string& settings = "", std::string_view open_scene = "InitScene") {
    if (!settings.empty()) {
      options_.resources_folder = resources_.path();
      std::ofstream(options_.resources_folder / "ProjectSettings.json") << settings;
      std::filesystem::copy(std::filesystem::path(BOMSEL_CONTENT_DIR) / "Animators",
                            options_.resources_folder / "Animators",
                            std::filesystem::copy_options::recursive);
    }
    game_.reset();  // one engine at a time: a second start ends the first game
    game_ = std::make_unique<app::Game>(options_);
    game_->engine().scenes().OnActiveSceneChanged(
        engine::Callback<void(engine::Scene*, engine::Scene*)>::FromLambda(
            [this](engine::Scene*, engine::Scene* now) {
              arrivals.push_back({now->name(), game_->engine().clock().frame_count()});
            }));
    app::testing::PromotionOnLoopback();
    game_->Boot(open_scene);
  }
  void OnPlatform(engine::Platform platform) { options_.platform = platform; }
  size_t HookCount() const { return game_->hooks().hooks().size(); }
  // Runs frames of 0.1 s, noting each accepted switch request with its target.
  void Run(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 10); ++i) {
      const bool was_loading = SceneLoader::IsLoadingLevel();
      game_->engine().Tick(0.1);
      if (!was_loading && SceneLoader::IsLoadingLevel()) {
        requests.push_back(
            {SceneLoader::GetTargetSceneName(), game_->engine().clock().frame_count()});
      }
    }
  }

  engine::LogCapture log;
  struct Seen {
    std::string scene;
    int64_t frame;
    bool operator==(const Seen&) const = default;
  };
  std::vector<Seen> arrivals;  // changes of the active scene
  std::vector<Seen> requests;  // accepted switch requests and their targets

 private:
  engine::EngineOptions options_ = engine::testing::WithPackagedResources();
  engine::testing::TemporaryFolder data_{"boot-data"};
  engine::testing::TemporaryFolder resources_{"boot-resources"};
  std::unique_ptr<app::Game> game_;
};

TEST_F(GameBoot, GoesFromTheBootSceneToTheMainMenu) {
  Start();
  EXPECT_EQ(SceneLoader::GetCurrentSceneName(), "InitScene");
  EXPECT_EQ(SceneLoader::GetCurrentScene(), Scenes::None);
  EXPECT_TRUE(SceneLoader::IsSceneActive("none"));
  Run(3);
  // Asked for at the end of the first frame.
  EXPECT_EQ(requests, (std::vector<Seen>{{"MainMenu", 1}}));
  ASSERT_EQ(arrivals.size(), 2u);
  EXPECT_EQ(arrivals[0], (Seen{"InitScene", 0}));
  EXPECT_EQ(arrivals[1].scene, "MainMenu");
  EXPECT_EQ(SceneLoader::GetCurrentScene(), Scenes::MainMenu);
  EXPECT_FALSE(SceneLoader::IsLoadingLevel());
  EXPECT_TRUE(log.Entries(engine::LogLevel::Error).empty());
  EXPECT_TRUE(log.Entries(engine::LogLevel::Exception).empty());
}

// A game made after another in the same process, which quit in the middle of a scene switch with
// the effects muted, a photo to bring back, the menu's instance set and the match's switches
// changed, boots as a fresh run does.
TEST_F(GameBoot, ASecondGameInTheSameProcessStartsFresh) {
  Start();
  Run(3);
  ASSERT_TRUE(Bomsel::MainMenuController::Instance) << "the first game reached the menu";
  const std::string previous = SceneLoader::GetPreviousSceneName();
  ASSERT_NE(previous, "None");
  SceneLoader::SwitchToScene(Scenes::Scene1, Kelvo::SceneManagement::TransitionMethod::Default, -1,
                             engine::LoadSceneMode::Single);
  ASSERT_TRUE(SceneLoader::IsLoadingLevel()) << "the first game is left mid-switch";
  Bomsel::StaticParams::set_isSound(false);
  Bomsel::MainMenuController::sIsReturnPhotoNeed = true;
  Bomsel::MainMenuController::sScenePhotoName = "Scene_1";
  Bomsel::Scene1_Plane::planeOnGround = true;
  volleyball::Player::Count = 4;
  volleyball::DolphinsFamilyMember::Probability = 0;
  arrivals.clear();
  requests.clear();

  Start();
  EXPECT_FALSE(SceneLoader::IsLoadingLevel());
  EXPECT_EQ(SceneLoader::GetPreviousSceneName(), "None");
  EXPECT_TRUE(Bomsel::StaticParams::isSound());
  EXPECT_FALSE(Bomsel::MainMenuController::Instance);
  EXPECT_FALSE(Bomsel::MainMenuController::sIsReturnPhotoNeed);
  EXPECT_EQ(Bomsel::MainMenuController::sScenePhotoName, "");
  EXPECT_FALSE(Bomsel::Scene1_Plane::planeOnGround);
  EXPECT_EQ(volleyball::Player::Count, 0);
  EXPECT_FLOAT_EQ(volleyball::DolphinsFamilyMember::Probability, 0.95f);
  Run(3);
  EXPECT_EQ(requests, (std::vector<Seen>{{"MainMenu", 1}}));
  EXPECT_EQ(SceneLoader::GetCurrentScene(), Scenes::MainMenu);
}

TEST_F(GameBoot, ShowsEachSplashSceneForTheSplashDuration) {
  Start(R"({"splash_scenes": ["NotifyTest", "PopularTestLight"], "splash_duration": 2})");
  Run(7);
  // Two seconds of game time apart; each scene arrives before the next is asked for.
  EXPECT_EQ(requests,
            (std::vector<Seen>{{"NotifyTest", 1}, {"PopularTestLight", 21}, {"MainMenu", 41}}));
  ASSERT_EQ(arrivals.size(), 4u);
  for (size_t i = 0; i < requests.size(); ++i) {
    EXPECT_EQ(arrivals[i + 1].scene, requests[i].scene);
    if (i + 1 < requests.size()) {
      EXPECT_LT(arrivals[i + 1].frame, requests[i + 1].frame);
    }
  }
  EXPECT_EQ(SceneLoader::GetCurrentScene(), Scenes::MainMenu);
  EXPECT_TRUE(log.Entries(engine::LogLevel::Error).empty());
}

TEST_F(GameBoot, TheMusicStartsAfterTheFirstSceneAndPlaysOnThroughTheSwitch) {
  Start();
  EXPECT_FALSE(Bomsel::SoundMusicController::currPlaying.IsPlaying());
  Run(3);
  EXPECT_TRUE(Bomsel::SoundMusicController::currPlaying.IsPlaying());
}

// The editor plays the scene it has open: that scene is active while every hook runs (all of
// them before its objects), so the scene loader sees the boot scene and goes on to the menu.
TEST_F(GameBoot, OnTheEditorEveryHookRunsBeforeTheOpenBootSceneAndTheMenuFollows) {
  OnPlatform(engine::Platform::Editor);
  Start();
  EXPECT_TRUE(log.Contains("Bomsel: start-up hooks run: " + std::to_string(HookCount()) +
                           " before the first scene, 0 after it"));
  EXPECT_EQ(arrivals, (std::vector<Seen>{{"InitScene", 0}})) << "one change: opened, then built";
  Run(3);
  EXPECT_EQ(requests, (std::vector<Seen>{{"MainMenu", 1}}));
  EXPECT_EQ(SceneLoader::GetCurrentScene(), Scenes::MainMenu);
  EXPECT_TRUE(log.Entries(engine::LogLevel::Error).empty());
  EXPECT_TRUE(log.Entries(engine::LogLevel::Exception).empty());
}

// Opened in another scene, the game plays that scene from its start and switches nowhere.
TEST_F(GameBoot, OnTheEditorAnotherOpenSceneIsPlayedFromItsStart) {
  OnPlatform(engine::Platform::Editor);
  Start("", "Scene2");
  Run(3);
  EXPECT_EQ(arrivals, (std::vector<Seen>{{"Scene2", 0}}));
  EXPECT_TRUE(requests.empty());
  EXPECT_EQ(SceneLoader::GetCurrentScene(), Scenes::Scene2);
  EXPECT_TRUE(log.Entries(engine::LogLevel::Error).empty());
  EXPECT_TRUE(log.Entries(engine::LogLevel::Exception).empty());
}

// Elsewhere than in the editor a start scene (`bomsel --scene N`) opens after the boot scene has
// made its objects, whose ad layer lives on; the start-up finds the game started there, so no
// switch is asked for: on the phone the rate-me scene opens without its offer's complaint that a
// switch must never request it.
TEST_F(GameBoot, AStartSceneOpensAfterTheBootSceneWithoutASwitch) {
  for (const engine::Platform platform : {engine::Platform::Desktop, engine::Platform::Android}) {
    OnPlatform(platform);
    arrivals.clear();
    requests.clear();
    Start("", "RateMeScene");
    EXPECT_EQ(arrivals, (std::vector<Seen>{{"InitScene", 0}, {"RateMeScene", 0}}));
    EXPECT_EQ(SceneLoader::GetCurrentScene(), Scenes::RateMeScene);
    Run(3);
    EXPECT_TRUE(requests.empty());
    EXPECT_EQ(SceneLoader::GetCurrentScene(), Scenes::RateMeScene);
    EXPECT_NE(Kelvo::ADS::DarvoSdk::Instance(), nullptr) << "the boot scene's ad layer lives on";
    EXPECT_TRUE(log.Entries(engine::LogLevel::Error).empty()) << engine::ToString(platform);
    EXPECT_TRUE(log.Entries(engine::LogLevel::Exception).empty());
  }
}

}  // namespace
