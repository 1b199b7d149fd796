// Switch requests and their refusals, the loader's events, the boot scene's splash sequence and
// the game-side loader by scene value.
#include "framework/scene_management/scene_loader_base.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "framework/ads_interop/ads_interop.h"
#include "framework/game/scene_loader.h"
#include "framework/game/scenes.h"
#include "tests/framework/scene_management/scene_switch_fixture.h"

namespace Kelvo::SceneSwitchTests {
namespace {

using SceneManagement::SimulationTransitionHandler;

// The refusal text has to match the loader's log message. Several tests only check that it is
// absent, and a stale string would let those pass unnoticed; the tests that expect a count of 1
// catch the drift.
const char* kRefused =
    "SceneLoader: There is still a transition to the scene, so the next transition is impossible!";
const char* kNullScene = "SceneLoader: Switch to Null scene is impossible!";

// Base of the request tests here and, through BootScene, of the splash tests, so both filter the
// journal the same way.
class SceneLoaderRequests : public SceneSwitchTest {
 protected:
  // The journal's lines that contain `text`.
  Lines Only(const std::string& text) const {
    // The match is a plain substring search that keeps journal order, so "active" finds "+10
    // active Scene1" whatever the frame number, and "active Scene1" narrows it to one scene.
    Lines found;
    std::copy_if(journal.begin(), journal.end(), std::back_inserter(found),
                 [&](const std::string& line) { return line.find(text) != std::string::npos; });
    return found;
  }
};

TEST_F(SceneLoaderRequests, TheEmptySceneNamesAreRefused) {
  Boot();
  EXPECT_EQ(Switch(""), nullptr);
  EXPECT_EQ(Switch("None"), nullptr);
  EXPECT_EQ(SceneLoaderBase::SwitchViaEmpty(""), nullptr);
  EXPECT_EQ(log.Count(kNullScene), 3);
  EXPECT_FALSE(SceneLoaderBase::IsLoadingLevel());
  Tick(10);
  // Switch notes its request line before the loader answers, so the journal is not empty even for
  // a refused request. The absence of a fade is therefore checked by its "dark" line.
  EXPECT_EQ(Only("dark"), Lines{});
  EXPECT_EQ(ActiveScene(), "MainMenu");
  EXPECT_EQ(SceneLoaderBase::GetTargetSceneName(), "MainMenu");
}

// None is stopped in the game-side loader with a message of its own, so the base loader's
// null-scene message must not appear. Other values reach the base loader and meet its rule of one
// transition at a time.
TEST_F(SceneLoaderRequests, TheGameSideLoaderRefusesNoneItselfAndPassesTheRestOn) {
  Boot();
  const auto none = SceneLoader::SwitchToScene(Scenes::None, TransitionMethod::Default, -1,
                                               engine::LoadSceneMode::Single);
  EXPECT_EQ(none, nullptr);
  EXPECT_EQ(log.Count("SceneLoader: Switch to None scene is impossible!"), 1);
  EXPECT_FALSE(log.Contains(kNullScene));

  const auto first = SceneLoader::SwitchToScene(Scenes::Scene1, TransitionMethod::Default, -1,
                                                engine::LoadSceneMode::Single);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(SceneLoader::GetTargetScene(), Scenes::Scene1);
  // A request made during a transition returns the handler of the running one, not null, so a
  // caller cannot tell a refusal from the return value alone. The target stays Scene1.
  EXPECT_EQ(SceneLoader::SwitchToScene(Scenes::Scene2, TransitionMethod::Default, -1,
                                       engine::LoadSceneMode::Single),
            first);
  EXPECT_EQ(log.Count(kRefused), 1);
  Settle();
  EXPECT_EQ(SceneLoader::GetCurrentScene(), Scenes::Scene1);
}

TEST_F(SceneLoaderRequests, ARefusedHandlerNeverBegins) {
  Boot();
  Switch("Scene1");
  // Three frames land inside the fade to dark, which begins at +1 and ends at +6, so the handler
  // below arrives while the switch is still busy.
  Tick(3);
  int changed = 0;
  auto refused = std::make_shared<SimulationTransitionHandler>(
      engine::Callback<void()>::FromLambda([&changed] { ++changed; }), engine::Callback<void()>(),
      0.5f);
  EXPECT_EQ(SceneLoaderBase::ApplyTransition(refused), SceneLoaderBase::GetTransitionHandler());
  EXPECT_EQ(log.Count(kRefused), 1);
  Settle();
  // Settle stops as soon as the loader is idle and the cover hidden. The extra 20 frames would
  // expose a refused handler that had been queued and started later.
  Tick(20);
  EXPECT_EQ(changed, 0);
  EXPECT_EQ(Only("dark").size(), 1u);

  // Once idle, the same kind of handler fades out and in without changing the scene.
  journal.clear();
  // SimulateTransition does not go through the fixture's Switch, so the frame origin has to be
  // reset by hand for the journal to count from +0.
  Mark();
  ASSERT_NE(SceneLoaderBase::SimulateTransition(
                engine::Callback<void()>::FromLambda([&changed] { ++changed; }),
                engine::Callback<void()>(), 0.5f),
            nullptr);
  Settle();
  EXPECT_EQ(changed, 1);
  // The 0.5 s fade takes five frames each way: dark at +1, obscured at +6, visible at +11. No load
  // runs in between, so there are no progress or active lines and the loader is idle in the frame
  // that obscures the screen.
  EXPECT_EQ(journal, (Lines{"+1 dark", "+6 obscured", "+6 idle", "+11 visible"}));
  EXPECT_EQ(ActiveScene(), "Scene1");
}

TEST_F(SceneLoaderRequests, EachProgressSubscriberIsGuardedOnItsOwn) {
  Boot();
  // This also drops the progress subscriber added by Boot, leaving the event empty for the next
  // call and the journal without progress lines.
  SceneLoaderBase::OnLoadProgressChange.Clear();
  SceneLoaderBase::ChangeLoadProgress(0.5f);  // no subscriber: nothing happens
  // The failing subscriber is added before the recording one, so a complete list in `heard` shows
  // that its exception did not cut the notification short.
  SceneLoaderBase::OnLoadProgressChange += engine::Callback<void(float)>::FromLambda(
      [](float) { throw std::runtime_error("indicator broke"); });
  Lines heard;
  SceneLoaderBase::OnLoadProgressChange +=
      engine::Callback<void(float)>::FromLambda([&heard](float p) { heard.push_back(Num(p)); });
  SceneLoaderBase::OnScreenObscured +=
      engine::Callback<void()>::FromLambda([] { throw std::runtime_error("audio broke"); });

  Switch("Scene1");
  Settle();
  EXPECT_EQ(heard, (Lines{"0.01", "0.1", "0.4", "0.7", "1"}));
  // One error for each of the five progress steps: a subscriber that throws stays subscribed and
  // is called again at the next step.
  EXPECT_EQ(log.Count("SceneLoader: OnLoadProgressChange Error: runtime_error - indicator broke"),
            5);
  EXPECT_EQ(log.Count("SafeEvent runtime_error - audio broke"), 1);
  EXPECT_EQ(Only("obscured").size(), 1u);  // the other obscured subscriber heard it
  EXPECT_EQ(ActiveScene(), "Scene1");
}

// The boot scene and the splash sequence.
class BootScene : public SceneLoaderRequests {};

TEST_F(BootScene, TheBootSceneCountsAsNoScene) {
  Boot("InitScene");
  EXPECT_EQ(SceneLoader::GetCurrentScene(), Scenes::None);
  EXPECT_TRUE(SceneLoaderBase::IsSceneActive("none"));
  EXPECT_TRUE(SceneLoaderBase::IsSceneActive("initscene"));
  EXPECT_FALSE(SceneLoaderBase::IsSceneActive("MainMenu"));
  // This frame has to run before Settle. Until the first frame ends no switch is under way and the
  // cover is hidden, so Settle would return without running anything.
  Tick();
  Settle();
  EXPECT_EQ(SceneLoader::GetCurrentScene(), Scenes::MainMenu);
  EXPECT_FALSE(SceneLoaderBase::IsSceneActive("None"));  // build index 1
  EXPECT_TRUE(SceneLoaderBase::IsSceneActive("mainmenu"));
}

// Nothing calls Switch or Mark here, so the journal counts from the engine's frame 0. The request
// falls at the end of frame 1, which shifts the usual sequence by one: dark at +2 instead of +1,
// active at +10 instead of +9.
TEST_F(BootScene, TheFirstSceneIsAskedForAtTheEndOfTheFirstFrame) {
  Boot("InitScene");
  EXPECT_FALSE(SceneLoaderBase::IsLoadingLevel());
  Tick();
  EXPECT_TRUE(SceneLoaderBase::IsLoadingLevel());
  EXPECT_EQ(SceneLoaderBase::GetTargetSceneName(), "MainMenu");
  EXPECT_EQ(Only("dark"), Lines{});
  Tick();
  EXPECT_EQ(Only("dark"), (Lines{"+2 dark"}));
  Settle();
  EXPECT_EQ(Only("active"), (Lines{"+10 active MainMenu"}));
}

TEST_F(BootScene, SplashScenesAreShownForTheirDurationEachThenTheFirstScene) {
  Boot("InitScene", R"({"splash_scenes": ["Scene1", "Scene2"], "splash_duration": 2})");
  Tick(60);
  // Each request comes two seconds of game time after the one before.
  EXPECT_EQ(Only("active"),
            (Lines{"+10 active Scene1", "+30 active Scene2", "+50 active MainMenu"}));
  EXPECT_FALSE(log.Contains(kRefused));
}

// The splash lasts three frames while the transition is set to a full second, so the next scene
// falls due during a running switch. It must be neither refused nor dropped, or the sequence would
// end on a splash scene.
TEST_F(BootScene, ASlowSwitchNeverLeavesTheGameOnASplashScene) {
  Boot("InitScene", R"({"splash_scenes": ["Scene1", "Scene2"], "splash_duration": 0.3,
                       "transition_duration": 1})");
  Tick(120);
  EXPECT_EQ(Only("active").size(), 3u);
  EXPECT_EQ(Only("active Scene1").size(), 1u);
  EXPECT_EQ(Only("active Scene2").size(), 1u);
  EXPECT_EQ(ActiveScene(), "MainMenu");
  EXPECT_FALSE(log.Contains(kRefused));
}

TEST_F(BootScene, TheFirstSceneWaitsForASwitchAlreadyUnderWay) {
  Boot("InitScene");
  Switch("Scene1");  // asked for before the first frame ends
  Tick(60);
  // Scene1 arrives at +9 and the loader goes idle. MainMenu follows ten frames later, which puts
  // its request at +10, before the cover would have cleared at +14: the sequence waits for the
  // switch, not for the fade back.
  EXPECT_EQ(Only("active"), (Lines{"+9 active Scene1", "+19 active MainMenu"}));
  EXPECT_FALSE(log.Contains(kRefused));
}

TEST_F(BootScene, StartedInAnotherSceneThereIsNoSplash) {
  // The splash settings are filled in on purpose, so that the starting scene alone decides that no
  // sequence runs.
  Boot("Scene2", R"({"splash_scenes": ["Scene1"], "splash_duration": 1})");
  Tick(50);
  EXPECT_EQ(journal, Lines{});
  EXPECT_EQ(ActiveScene(), "Scene2");
}

TEST_F(BootScene, WithStartUpHooksSwitchedOffTheGameStaysInTheBootScene) {
  // The hook ends at its start-up gate: no ad-closed subscription, no splash.
  Boot("InitScene", R"({"static_awake_initialization": false})");
  Tick(50);
  EXPECT_EQ(ActiveScene(), "InitScene");
  EXPECT_EQ(ADS::AdsInterop::OnInterstitialClosed.count(), 0);
}

struct SceneName {
  const char* name;
  Scenes value;
  // GoogleTest finds this function by argument-dependent lookup and prints the name for a
  // parameter; without it the struct would be shown as raw bytes.
  friend void PrintTo(const SceneName& c, std::ostream* out) { *out << '"' << c.name << '"'; }
};

class ScenesParse : public ::testing::TestWithParam<SceneName> {};

TEST_P(ScenesParse, NamesTurnIntoValuesIgnoringCase) {
  EXPECT_EQ(ParseScene(GetParam().name), GetParam().value) << GetParam().name;
}

// Besides the case variants, the list covers names without a value: unknown, misspelt and empty
// ones all give None. InitScene is among them, in line with the boot scene counting as no scene.
INSTANTIATE_TEST_SUITE_P(
    Names, ScenesParse,
    ::testing::Values(SceneName{"mainmenu", Scenes::MainMenu},
                      SceneName{"MainMenu", Scenes::MainMenu},
                      SceneName{"SCENE1_END", Scenes::Scene1_End},
                      SceneName{"Scene11ValleyBall", Scenes::Scene11ValleyBall},
                      SceneName{"InitScene", Scenes::None}, SceneName{"Scene_5", Scenes::None},
                      SceneName{"", Scenes::None}));

// Parsing ignores case but writing does not: the text keeps the exact capitals and underscore of
// the value's name.
TEST(ScenesNames, ValuesWriteTheirNamesExactly) {
  EXPECT_EQ(ToString(Scenes::Scene1_End), "Scene1_End");
  EXPECT_EQ(ToString(Scenes::PopularTestLight), "PopularTestLight");
  EXPECT_EQ(ToString(Scenes::None), "None");
}

}  // namespace
}  // namespace Kelvo::SceneSwitchTests
