// The frames of one scene switch: fade to dark, the dark step, the load, the fade back in.
#include <gtest/gtest.h>

#include "engine/time/time.h"
#include "framework/scene_management/loadable_object.h"
#include "tests/framework/scene_management/scene_switch_fixture.h"

namespace Kelvo::SceneSwitchTests {
namespace {

// Read in two ways: as a count of refused requests while a switch runs, and as a text that must be
// absent once a failed switch has ended.
const char* kRefused =
    "SceneLoader: There is still a transition to the scene, so the next transition is impossible!";

// Default settings at 10 frames a second: 0.5 s of fade is five frames of 0.2 opacity; the fade's
// callback comes one frame after the cover is opaque; the load takes the engine's three frames.
const Lines kDefaultSwitch = {
    "+0 request Scene1", "+1 dark",         "+6 obscured",     "+6 progress 0.01",
    "+6 progress 0.1",   "+7 progress 0.4", "+8 progress 0.7", "+9 active Scene1",
    "+9 progress 1",     "+9 idle",         "+14 visible",
};
// Entry i belongs to frame +i+1. The fade back in takes its first step, to 0.8, in frame +9, the
// frame in which the new scene becomes active. Opacity 0 is reached in frame +13, and the
// "visible" entry follows one frame later, at +14, just as "obscured" at +6 follows the full cover
// of +5.
const std::vector<float> kDefaultAlphas = {0.2f, 0.4f, 0.6f, 0.8f, 1, 1, 1, 1,
                                           0.8f, 0.6f, 0.4f, 0.2f, 0, 0, 0, 0};

class TransitionTimeline : public SceneSwitchTest {};

TEST_F(TransitionTimeline, DefaultSwitchRunsFrameByFrame) {
  Boot();
  // Journal frames count from the request and not from the boot, so these two idle frames leave
  // kDefaultSwitch valid for tests that switch right after Boot.
  Tick(2);
  auto handler = Switch("Scene1");
  ASSERT_NE(handler, nullptr);
  EXPECT_EQ(SceneLoaderBase::GetTransitionHandler(), handler);
  EXPECT_TRUE(SceneLoaderBase::IsLoadingLevel());
  EXPECT_FALSE(CoverShown());  // nothing changes on screen within the request

  std::vector<bool> shown;
  std::vector<bool> indicator;
  // The last journal entry is due at +14; the two frames after it show that nothing more is
  // reported and that the cover stays hidden.
  for (int i = 0; i < 16; ++i) {
    Tick();
    shown.push_back(CoverShown());
    indicator.push_back(ServiceFade::agent()->children.at(0)->activeSelf());
  }
  EXPECT_EQ(journal, kDefaultSwitch);
  for (size_t i = 0; i < kDefaultAlphas.size(); ++i)
    EXPECT_NEAR(alphas[i], kDefaultAlphas[i], 1e-5) << "frame +" << i + 1;
  // Shown from the first fade step until the fade back in has reached 0.
  EXPECT_EQ(shown, (std::vector<bool>{true, true, true, true, true, true, true, true, true, true,
                                      true, true, true, false, false, false}));
  // The loading indicator is on while the scene loads.
  EXPECT_EQ(indicator, (std::vector<bool>{false, false, false, false, false, true, true, true,
                                          false, false, false, false, false, false, false, false}));
  EXPECT_EQ(ActiveScene(), "Scene1");
  // The handler lives only as long as the switch: it is returned while the switch runs and is null
  // once the loader is idle.
  EXPECT_EQ(SceneLoaderBase::GetTransitionHandler(), nullptr);
  EXPECT_TRUE(log.Entries(engine::LogLevel::Error).empty());
}

TEST_F(TransitionTimeline, APausedGameCompletesOnTheSameFrames) {
  Boot();
  // With a time scale of 0 the game clock stands still, so neither the fade nor the load may be
  // measured with it. The clock is still 0 after 16 frames, yet the journal is the same as in an
  // unpaused game.
  engine::Time::setTimeScale(0);
  Switch("Scene1");
  Tick(16);
  EXPECT_EQ(journal, kDefaultSwitch);
  EXPECT_EQ(engine::Time::time(), 0);
  EXPECT_EQ(ActiveScene(), "Scene1");
}

// A refused request returns the handler of the running switch, not null, so a caller can't tell a
// refusal from a null check. The refused calls go to the loader directly because Switch would add
// its own request entry to the journal.
TEST_F(TransitionTimeline, RequestsAreRefusedUntilTheFadeInStarts) {
  Boot();
  auto first = Switch("Scene1");
  // In the request's frame, during the fade-out and during the load.
  EXPECT_EQ(SceneLoaderBase::SwitchToScene("Scene2", TransitionMethod::Default, -1,
                                           engine::LoadSceneMode::Single),
            first);
  Tick(3);
  EXPECT_EQ(SceneLoaderBase::SwitchToScene("Scene2", TransitionMethod::Default, -1,
                                           engine::LoadSceneMode::Single),
            first);
  // Three frames plus four make +7, where the default journal shows the load at progress 0.4.
  Tick(4);
  EXPECT_EQ(SceneLoaderBase::SwitchToScene("Scene2", TransitionMethod::Default, -1,
                                           engine::LoadSceneMode::Single),
            first);
  EXPECT_EQ(log.Count(kRefused), 3);
  EXPECT_EQ(SceneLoaderBase::GetTargetSceneName(), "Scene1");

  Tick(3);  // +10: the fade back in runs, the switch is over for the loader
  EXPECT_NEAR(ServiceFade::alpha(), 0.6f, 1e-5);
  journal.clear();
  auto second = Switch("Scene2");
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, first);
  // The first switch would have reported "visible" at its own +14, which is +4 of the second one.
  // Running well past +14 would also show a late report.
  Tick(20);
  // The new fade starts from 0.6 and still takes 0.5 s; the interrupted fade-in never reports
  // the screen fully visible.
  EXPECT_EQ(journal, (Lines{"+0 request Scene2", "+1 dark", "+6 obscured", "+6 progress 0.01",
                            "+6 progress 0.1", "+7 progress 0.4", "+8 progress 0.7",
                            "+9 active Scene2", "+9 progress 1", "+9 idle", "+14 visible"}));
  // The remaining 0.4 of opacity is spread over five frames, 0.08 each: 0.68, 0.76, 0.84, 0.92, 1.
  // The step shrinks and the duration stays.
  EXPECT_NEAR(alphas[0], 0.68f, 1e-5);
  EXPECT_NEAR(alphas[3], 0.92f, 1e-5);
  EXPECT_NEAR(alphas[4], 1, 1e-5);
  EXPECT_EQ(log.Count(kRefused), 3);
}

// Without a fade, "dark" and "obscured" fall in the same frame and the load starts at once, so the
// scene is active at +4 instead of +9. The order at the end differs too: "visible" comes before
// "idle", while after a fade "idle" comes five frames earlier.
TEST_F(TransitionTimeline, TypeNoneNotifiesWithoutMovingTheCover) {
  Boot();
  Switch("Scene1", TransitionMethod::None);
  Tick(8);
  EXPECT_EQ(journal, (Lines{"+0 request Scene1", "+1 dark", "+1 obscured", "+1 progress 0.01",
                            "+1 progress 0.1", "+2 progress 0.4", "+3 progress 0.7",
                            "+4 active Scene1", "+4 progress 1", "+4 visible", "+4 idle"}));
  // Compared exactly, since the opacity must not be touched at all.
  for (float alpha : alphas)
    EXPECT_EQ(alpha, 0);
  EXPECT_FALSE(CoverShown());
}

// The plain load has no steps to report, so progress jumps from 0.01 to 1 a frame before the scene
// is active. It takes one frame instead of three, which moves the end of the switch from +14 to
// +12.
TEST_F(TransitionTimeline, PlainLoadReportsOneBeforeTheEngineLoads) {
  Boot("MainMenu", R"({"async_load": false})");
  Switch("Scene1");
  Tick(13);
  EXPECT_EQ(journal, (Lines{"+0 request Scene1", "+1 dark", "+6 obscured", "+6 progress 0.01",
                            "+6 progress 1", "+7 active Scene1", "+7 idle", "+12 visible"}));
}

TEST_F(TransitionTimeline, TheDefaultMethodInTheSettingsFadesWithoutIndicatorOrLoadables) {
  Boot("MainMenu", R"({"transition_method": "Default"})");
  // A loadable whose progress stays at 0. If the switch took it into account, the reported
  // progress could not match kDefaultSwitch.
  class Waiting : public LoadableObject {
   public:
    Waiting() : LoadableObject("waiting") {}
    float progress() override { return 0; }

   protected:
    engine::Routine GetInstruction() override { return {}; }
  };
  auto waiting = std::make_shared<Waiting>();
  waiting->LoadForNextScene();
  Switch("Scene1");
  bool indicator = false;
  for (int i = 0; i < 16; ++i) {
    Tick();
    indicator = indicator || ServiceFade::agent()->children.at(0)->activeSelf();
  }
  EXPECT_EQ(journal, kDefaultSwitch);
  EXPECT_FALSE(indicator);
  EXPECT_FALSE(waiting->isDone());
  // The loadable is still registered afterwards: this kind of switch neither runs it nor drops it
  // from the list.
  EXPECT_EQ(SceneLoaderBase::loaddable_list.size(), 1u);
}

TEST_F(TransitionTimeline, ASwitchToTheActiveSceneReloadsIt) {
  Boot();
  const int before = engine().scenes().activeScene()->handle();
  Switch("MainMenu");
  Tick(10);
  // Entry 7 is the "active" line, after the request, dark, obscured and four progress entries.
  EXPECT_EQ(journal[7], "+9 active MainMenu");
  // The name is the same before and after, so only a new handle proves that the scene was loaded
  // again.
  EXPECT_NE(engine().scenes().activeScene()->handle(), before);
}

TEST_F(TransitionTimeline, ThePreviousSceneIsRecordedAfterTheOfferWalk) {
  Boot();
  EXPECT_EQ(SceneLoaderBase::GetPreviousSceneName(), "None");
  Switch("Scene1");
  Tick(5);
  // The name changes at +6, together with "obscured". From then until the new scene is active at
  // +9, the previous scene's name is that of the scene still active.
  EXPECT_EQ(SceneLoaderBase::GetPreviousSceneName(), "None");
  Tick();
  EXPECT_EQ(SceneLoaderBase::GetPreviousSceneName(), "MainMenu");
  Settle();
  Switch("Scene2");
  Settle();
  EXPECT_EQ(SceneLoaderBase::GetPreviousSceneName(), "Scene1");
}

TEST_F(TransitionTimeline, ASwitchViaEmptyUnloadsIntoAnEmptySceneFirst) {
  Boot();
  ASSERT_NE(SceneLoaderBase::SwitchViaEmpty("Scene1"), nullptr);
  // SwitchViaEmpty is called without the fixture's Switch, so the frame count is restarted by hand
  // and the journal has no request entry.
  Mark();
  Tick(15);
  // 0 to 0.5 while unloading, then from 0.6 while loading.
  EXPECT_EQ(journal,
            (Lines{"+1 dark", "+6 obscured", "+6 progress 0.01", "+6 progress 0", "+7 active None",
                   "+7 progress 0.6", "+8 progress 0.75", "+9 progress 0.9", "+10 active Scene1",
                   "+10 progress 1", "+10 idle", "+15 visible"}));
  // The empty scene is only a stop on the way: it is not recorded as the previous scene and is not
  // left loaded.
  EXPECT_EQ(SceneLoaderBase::GetPreviousSceneName(), "MainMenu");
  EXPECT_EQ(engine().scenes().sceneCount(), 1);
}

// The build list decides what can be loaded; the first scene ("MainMenu") stands in for a
// missing target in both load modes.
class SwitchFallback : public SceneSwitchTest, public ::testing::WithParamInterface<bool> {
 protected:
  // The text in more goes in before the closing brace, so it must start with a comma: with the
  // value true and a first scene it gives {"async_load": true, "first_scene_name": "Gone"}.
  std::string Settings(const std::string& more = "") const {
    return std::string(R"({"async_load": )") + (GetParam() ? "true" : "false") + more + "}";
  }
};

TEST_P(SwitchFallback, ATargetOutsideTheBuildListEndsInTheFirstScene) {
  // Starting in Scene1 makes the arrival in MainMenu a real change of scene.
  Boot("Scene1", Settings());
  Switch("Nowhere");
  Settle();
  EXPECT_EQ(ActiveScene(), "MainMenu");
  EXPECT_FALSE(SceneLoaderBase::IsLoadingLevel());
  // The two load modes finish on different frames, so the frame number is cut off: "+14 visible"
  // becomes " visible".
  EXPECT_EQ(journal.back().substr(journal.back().find(' ')), " visible");
  EXPECT_FALSE(log.Contains("SceneLoader: neither"));
}

TEST_P(SwitchFallback, WhenNeitherSceneCanLoadTheSwitchEndsInTheCurrentScene) {
  Boot("Scene1", Settings(R"(, "first_scene_name": "Gone")"));
  Switch("Nowhere");
  Settle();
  // Logged once for the whole switch, although two scenes were tried.
  EXPECT_EQ(log.Count("SceneLoader: neither Nowhere nor the first scene Gone can be loaded; the "
                      "switch ends in the current scene."),
            1);
  EXPECT_EQ(ActiveScene(), "Scene1");
  EXPECT_FALSE(SceneLoaderBase::IsLoadingLevel());
  EXPECT_EQ(ServiceFade::alpha(), 0);
  EXPECT_EQ(journal.back().substr(journal.back().find(' ')), " visible");

  // Later switches are not refused.
  journal.clear();
  // The failed switch must have cleared its state, or this request would be answered with a
  // refusal.
  ASSERT_NE(Switch("Scene2"), nullptr);
  Settle();
  EXPECT_EQ(ActiveScene(), "Scene2");
  EXPECT_FALSE(log.Contains(kRefused));
}

INSTANTIATE_TEST_SUITE_P(LoadModes, SwitchFallback, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? "Asynchronous" : "Plain";
                         });

}  // namespace
}  // namespace Kelvo::SceneSwitchTests
