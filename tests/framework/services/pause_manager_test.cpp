/*
 * Tests how pauses from the player, from application suspension and from full-screen ads combine
 * into one paused state. A table of scenarios feeds events through `Raise` and compares
 * `IsPaused`, the time scale and the recorded `OnPause` calls after them. The service's state
 * carries over from one scenario to the next, so each must end running. Other tests cover repeated
 * requests, the routine that holds the time scale at 0 during a pause, and the start-up hook that
 * makes the service follow ads.
 */
#include "framework/services/pause_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/time/time.h"
#include "framework/ads_interop/ads_interop.h"
#include "framework/services/application_event_agent.h"
#include "framework/startup/framework_hooks.h"
#include "tests/framework/services/framework_fixture.h"

namespace Kelvo::ServiceTests {
namespace {

using ADS::AdsInterop;

// Each value stands for one outside event, so that a scenario can be written as data and replayed
// by `Raise`.
enum class Event {
  PlayerPause,
  PlayerResume,
  PlayerToggle,
  AppSuspend,
  AppResume,
  InterstitialShown,
  InterstitialClosed,
  RewardedShown,
  RewardedClosed,
};

// The text appears in failure messages, to show after which step of a scenario the state went
// wrong.
const char* Name(Event e) {
  switch (e) {
    case Event::PlayerPause:
      return "player pause";
    case Event::PlayerResume:
      return "player resume";
    case Event::PlayerToggle:
      return "player toggle";
    case Event::AppSuspend:
      return "app suspend";
    case Event::AppResume:
      return "app resume";
    case Event::InterstitialShown:
      return "interstitial shown";
    case Event::InterstitialClosed:
      return "interstitial closed";
    case Event::RewardedShown:
      return "rewarded shown";
    case Event::RewardedClosed:
      return "rewarded closed";
  }
  // Reached only by a value outside the enumeration. The switch has no default, so a compiler can
  // warn when a new event lacks its case.
  return "?";
}

// The pause service with its start-up hook run, and a record of every OnPause it raises.
class PauseManagerTest : public FrameworkTest {
 protected:
  // The recorder joins after the base SetUp, when the engine exists, so it hears the pauses the
  // test itself causes.
  void SetUp() override {
    FrameworkTest::SetUp();
    PauseManager::OnPause() += recorder_;
  }

  // Goes through the public entry points: suspension comes from the engine and ads from the
  // interop layer, so those events reach the pause service only through its subscriptions.
  void Raise(Event e) {
    switch (e) {
      case Event::PlayerPause:
        return PauseManager::SetPause(true);
      case Event::PlayerResume:
        return PauseManager::SetPause(false);
      case Event::PlayerToggle:
        return PauseManager::TogglePause();
      case Event::AppSuspend:
        return engine().SetApplicationPaused(true);
      case Event::AppResume:
        return engine().SetApplicationPaused(false);
      case Event::InterstitialShown:
        return AdsInterop::InterstitialShown();
      case Event::InterstitialClosed:
        return AdsInterop::InterstitialClosed();
      case Event::RewardedShown:
        return AdsInterop::RewardedShown();
      case Event::RewardedClosed:
        return AdsInterop::RewardedClosed();
    }
  }

  // One entry per raised `OnPause`: true for a pause, false for a resume. Events that leave the
  // state alone add nothing.
  std::vector<bool> raised;

 private:
  engine::Callback<void(bool)> recorder_ =
      engine::Callback<void(bool)>::FromLambda([this](bool paused) { raised.push_back(paused); });
};

// The state is checked after each event, so a pause that ends too early is caught even if the
// final state is right.
struct Step {
  Event event;
  bool paused_after;
};

struct Scenario {
  const char* name;
  std::vector<Step> steps;
  std::vector<bool> raised;
};

// The player's own pause survives a suspension or an ad, but a player's pause requested while the
// system already holds the game is not remembered. So PlayerPause, AppSuspend, AppResume stays
// paused, while AppSuspend, PlayerPause, AppResume runs again.
TEST_F(PauseManagerTest, SystemAndPlayerPausesCombine) {
  using enum Event;
  // However many steps a scenario has, it raises one pause and one resume. In "the player's pause
  // outlasts a suspension" the first step raises true, the two system events raise nothing and the
  // fourth step raises false.
  const std::vector<Scenario> scenarios = {
      {"a suspension pauses until the resume",
       {{AppSuspend, true}, {AppResume, false}},
       {true, false}},
      {"an interstitial pauses until it closes",
       {{InterstitialShown, true}, {InterstitialClosed, false}},
       {true, false}},
      {"a rewarded video pauses until it closes",
       {{RewardedShown, true}, {RewardedClosed, false}},
       {true, false}},
      {"the player's pause outlasts a suspension",
       {{PlayerPause, true}, {AppSuspend, true}, {AppResume, true}, {PlayerResume, false}},
       {true, false}},
      {"the player's pause outlasts an interstitial",
       {{PlayerPause, true},
        {InterstitialShown, true},
        {InterstitialClosed, true},
        {PlayerResume, false}},
       {true, false}},
      {"the player's pause outlasts a rewarded video",
       {{PlayerToggle, true}, {RewardedShown, true}, {RewardedClosed, true}, {PlayerToggle, false}},
       {true, false}},
      {"a suspension during an ad changes nothing; the close resumes",
       {{InterstitialShown, true},
        {AppSuspend, true},
        {AppResume, true},
        {InterstitialClosed, false}},
       {true, false}},
      {"the player's pause during a suspension is not the player's",
       {{AppSuspend, true}, {PlayerPause, true}, {AppResume, false}},
       {true, false}},
      {"the player's pause during an ad is not the player's",
       {{RewardedShown, true}, {PlayerPause, true}, {RewardedClosed, false}},
       {true, false}},
      {"an ad shown during a suspension holds the pause past the resume",
       {{AppSuspend, true},
        {InterstitialShown, true},
        {AppResume, true},
        {InterstitialClosed, false}},
       {true, false}},
      {"the player resumes during an ad",
       {{PlayerPause, true},
        {InterstitialShown, true},
        {PlayerResume, false},
        {InterstitialClosed, false}},
       {true, false}},
  };
  // Connects the service to suspensions and ads. Once is enough for the whole table.
  PauseManager::Subscribe();
  for (const Scenario& scenario : scenarios) {
    SCOPED_TRACE(scenario.name);
    // The recorder is shared by all scenarios, so the entries of the previous one must go first.
    raised.clear();
    for (const Step& step : scenario.steps) {
      Raise(step.event);
      EXPECT_EQ(PauseManager::IsPaused(), step.paused_after) << "after " << Name(step.event);
      // The time scale has to follow the state at every step: 0 while paused, 1 while running.
      EXPECT_EQ(engine::Time::timeScale(), step.paused_after ? 0 : 1)
          << "after " << Name(step.event);
    }
    EXPECT_EQ(raised, scenario.raised);
    // Stops the test instead of going on, because a pause left over here would falsify the
    // expectations of every later scenario.
    ASSERT_FALSE(PauseManager::IsPaused()) << "each scenario ends running";
  }
}

TEST_F(PauseManagerTest, RepeatedRequestsRaiseNothing) {
  PauseManager::SetPause(true);
  PauseManager::SetPause(true);
  // A repeated request stays silent with the second argument false too.
  PauseManager::SetPause(true, false);
  PauseManager::SetPause(false);
  PauseManager::SetPause(false);
  EXPECT_EQ(raised, (std::vector<bool>{true, false}));
}

TEST_F(PauseManagerTest, ResumeRunsAtNormalSpeedWhateverTheScaleBefore) {
  // The slowed scale is not remembered: the resume sets 1, not 0.5.
  engine::Time::setTimeScale(0.5);
  PauseManager::SetPause(true);
  EXPECT_EQ(engine::Time::timeScale(), 0);
  PauseManager::SetPause(false);
  EXPECT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(PauseManagerTest, TimeScaleRaisedDuringAPauseLastsUntilTheNextFixedStep) {
  Tick();
  // Taken before the pause, so that the count after the resume shows whether the pause's own
  // routine has ended.
  const size_t routines_before = engine().routines().running_count();
  PauseManager::SetPause(true);
  Tick(3);
  EXPECT_EQ(engine::Time::timeScale(), 0);

  // Stands for other code that changes the scale while the game is paused.
  engine::Time::setTimeScale(1);
  Tick(1, 0.01);  // shorter than a fixed step: nothing undoes it yet
  EXPECT_EQ(engine::Time::timeScale(), 1);
  // With this second short frame a fixed step is reached, and the watch sets the scale back to 0.
  Tick(1, 0.01);
  EXPECT_EQ(engine::Time::timeScale(), 0);

  // After the resume the watch ends at the first step and leaves the scale alone.
  PauseManager::SetPause(false);
  Tick(2);
  EXPECT_EQ(engine().routines().running_count(), routines_before);
  // A value other than 0 and 1 shows that nobody writes the scale any more; a watch still running
  // would have changed it.
  engine::Time::setTimeScale(2);
  Tick(2);
  EXPECT_EQ(engine::Time::timeScale(), 2);
}

TEST_F(PauseManagerTest, SubscribesFromAFrameworkHookAfterTheFirstScene) {
  // A separate hook list is filled and searched by name. Registering runs nothing, so the test
  // decides when the hook is called.
  StartupHooks hooks;
  RegisterFrameworkHooks(hooks);
  const auto& all = hooks.hooks();
  const auto hook = std::find_if(all.begin(), all.end(), [](const StartupHook& h) {
    return h.name == "PauseManager.Subscribe";
  });
  // The iterator is used below, so a missing hook must end the test here.
  ASSERT_NE(hook, all.end());
  EXPECT_EQ(StartupHooks::StageOf(*hook), StartupStage::AfterFirstScene);

  AdsInterop::InterstitialShown();
  EXPECT_FALSE(PauseManager::IsPaused()) << "nothing follows the ads before the hook";
  // Ends the first ad, so that the one after the hook starts from a clean state.
  AdsInterop::InterstitialClosed();
  // Runs the hook by hand, in place of the start-up stage; from here on the same ad event does
  // pause.
  hook->method();
  AdsInterop::InterstitialShown();
  EXPECT_TRUE(PauseManager::IsPaused());
  AdsInterop::InterstitialClosed();
  EXPECT_FALSE(PauseManager::IsPaused());
}

}  // namespace
}  // namespace Kelvo::ServiceTests

namespace {

// Needs no scene or fixture: an engine that was never booted is enough for logging.
TEST(PauseManagerLog, DebugLogWritesItsPrefix) {
  engine::Engine engine;
  engine::LogCapture log;
  Kelvo::PauseManager::DebugLog("state");
  // Guards the index 0 used below, and shows that one call writes a single entry.
  ASSERT_EQ(log.Entries().size(), 1u);
  EXPECT_EQ(log.Entries()[0].level, engine::LogLevel::Info);
  EXPECT_EQ(log.Entries()[0].message, "PauseManager: state");
}

}  // namespace
