// A provider's listener in an ad-type manager: its state table and time stamps, the manager's
// handlers, the facade's notices and the hand-off of network threads' calls to the main thread.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>

#include "ads/mediation/ad_manager_base.h"
#include "engine/time/time.h"
#include "framework/analytics/analytics_manager.h"
#include "tests/ads/ads_fixture.h"
#include "tests/ads/mediation/fake_provider.h"

namespace Kelvo::ADS::Core {
namespace {

using ::testing::ElementsAre;
using testing::FakeProvider;

// An interstitial manager that counts its stack walks.
class CountingManager : public InterstitialManager {
 public:
  using InterstitialManager::InterstitialManager;
  // The override counts the call and does not pass it on to the base class, so a test can tell
  // that a walk was asked for without the walk starting a load of its own.
  void UpdateStack() override { ++walks; }
  int walks = 0;
};

// Joins one fake provider, its status and an interstitial manager, and records what the listener
// sends out: analytics lines in events, status lines in the inherited statuses. The provider also
// serves banners and rewarded ads, so that one listener can be given to it for a second ad type.
class StatusListenerTest : public ADS::testing::AdsTest {
 protected:
  // The order matters: the manager is built on the status before Init, the provider reports during
  // Init, and the listener is bound one frame later. The listener can only be picked up from the
  // manager's table after that.
  void SetUp() override {
    AdsTest::SetUp();
    provider = std::make_shared<FakeProvider>(
        FakeProvider::Serves{.banner = true, .interstitial = true, .rewarded = true});
    provider->report_at_init = true;
    status = std::make_shared<ProviderStatus>(
        provider, std::make_shared<MediationInfo>("FakeNet", "High", "DEMO"));
    manager = std::make_shared<CountingManager>(std::vector<int>{0}, std::vector{status}, nullptr);
    status->Init();
    Tick();  // bound
    listener = manager->status[0];
    // Flattens an event and its fields into one line that ElementsAre can compare, such as
    // "Kelvo_AdEvent ad=Interstitial action=Loaded". The adapter value itself ends in a blank,
    // which is why the expected lines do too.
    AnalyticsManager::OnLogEvent() += AnalyticsManager::LogEventHandler::FromLambda(
        [this](const std::string& event, const std::optional<AnalyticsFields>& fields) {
          if (event != "Kelvo_AdEvent" || !fields)
            return;
          std::string line = event;
          for (const auto& [key, value] : *fields)
            line += " " + key + "=" + value.ToString();
          events.push_back(line);
        });
    // Start and binding may already have written status lines; dropping them lets each test
    // compare the list from its own first step.
    statuses.clear();
  }
  // The listener's stamps are compared as floats, so the engine's clock is narrowed in the same
  // way before seconds are added to it.
  float Now() const { return static_cast<float>(engine::Time::time()); }

  std::shared_ptr<FakeProvider> provider;
  std::shared_ptr<ProviderStatus> status;
  std::shared_ptr<CountingManager> manager;
  std::shared_ptr<StatusListener> listener;
  std::vector<std::string> events;
};

TEST_F(StatusListenerTest, ABoundListenerIsIdleAndNamesItsProvider) {
  EXPECT_EQ(listener->status(), AdStatus::Idle);
  EXPECT_EQ(listener->GetIdentifier(), "FakeNet_High");
  EXPECT_EQ(listener->GetStatusName(), "Idle");
  EXPECT_EQ(listener->request_interval(), 15);
  EXPECT_FALSE(listener->IsReady());
}

TEST_F(StatusListenerTest, ARequestThatDoesNotAnswerTimesOutAndIsRetriedAnIntervalLater) {
  listener->SetLoadingState();
  EXPECT_EQ(listener->status(), AdStatus::Loading);
  // A request may stay unanswered for 7.5 s, half the 15 s request interval. CheckState takes the
  // time as an argument, so the test passes later moments by hand and the clock behind Now()
  // stands still throughout.
  EXPECT_FLOAT_EQ(listener->status_time_stamp(), Now() + 7.5f);
  EXPECT_FALSE(listener->CheckState(Now() + 7));
  EXPECT_FALSE(listener->CheckState(Now() + 8));  // Loading past its stamp: Timeout, no walk
  EXPECT_EQ(listener->status(), AdStatus::Timeout);
  EXPECT_EQ(listener->GetError(), "Request timeout");
  // The timeout was noted at 8 s and this check comes 16 s after it, just past the 15 s interval.
  // Only this step returns true: going to Timeout frees nothing to load, whereas going back to
  // Idle makes the listener worth asking again.
  EXPECT_TRUE(listener->CheckState(Now() + 8 + 16));  // the next expiry: Idle, walk again
  EXPECT_EQ(listener->status(), AdStatus::Idle);
  EXPECT_EQ(listener->GetError(), "");
  EXPECT_EQ(listener->status_time_stamp(), 0);
  // The three lines answer to the three status changes, to Loading, to Timeout and to Idle; none
  // of them makes an ad ready.
  EXPECT_THAT(statuses, ElementsAre("Interstitial FakeNet_High not ready",
                                    "Interstitial FakeNet_High not ready",
                                    "Interstitial FakeNet_High not ready"));
}

TEST_F(StatusListenerTest, TheRequestIntervalGrowsToTheLongestLoad) {
  struct Load {
    int tenths;
    float interval;
  };
  // A tick is a tenth of a second, so 400 ticks make a load of 40 s, which lifts the interval from
  // 15 to 40. The second load takes 5 s and must leave it at 40: the interval keeps the longest
  // load and does not follow the latest.
  for (const Load load : {Load{400, 40}, Load{50, 40}}) {
    listener->SetLoadingState();
    Tick(load.tenths);
    provider->inter->AdReadyChanged(true, "");
    Tick();
    // The tolerance leaves room for the frame in which the answer is handled, which counts into
    // the measured load.
    EXPECT_NEAR(listener->request_interval(), load.interval, 0.2f);
    EXPECT_EQ(listener->status(), AdStatus::Idle);
    EXPECT_EQ(listener->last_request_time_stamp(), 0);
  }
  EXPECT_THAT(events,
              ElementsAre("Kelvo_AdEvent ad=Interstitial action=Loaded adapter=[FakeNet_High] ",
                          "Kelvo_AdEvent ad=Interstitial action=Loaded adapter=[FakeNet_High] "));
  EXPECT_EQ(statuses.back(), "Interstitial FakeNet_High ready");
}

// A failure is handled in two steps. The status and the error text change inside the provider's
// call, while the waiting time and the stack walk are left to the next frame on the main thread.
TEST_F(StatusListenerTest, AFailedLoadIsMarkedAtOnceAndWaitsOneIntervalFromTheNextFrame) {
  listener->SetLoadingState();
  const int walks = manager->walks;
  provider->inter->AdReadyChanged(false, "no fill");
  EXPECT_EQ(listener->status(), AdStatus::Error);
  // Until that frame the stamp is never, so the error cannot expire before the wait has been set.
  EXPECT_EQ(listener->status_time_stamp(), StatusListener::never);
  EXPECT_EQ(listener->GetError(), "no fill");
  EXPECT_EQ(manager->walks, walks);
  Tick();
  EXPECT_FLOAT_EQ(listener->status_time_stamp(), Now() + 15);
  EXPECT_EQ(manager->walks, walks + 1);  // a failed load walks the stack
  EXPECT_TRUE(events.empty());           // and sends no analytics event
}

TEST_F(StatusListenerTest, ACallFromANetworkThreadReachesTheManagerOnTheMainThread) {
  // The provider now has the same listener for its rewarded ads, so AdCompleted reaches it too.
  // The reward is still logged as ad=Interstitial, because the ad type comes from the listener's
  // manager and not from the provider's slot.
  provider->TrySetRewardedListener(listener);
  // The network shows, completes, is clicked and closes from threads of its own.
  std::thread network([&] {
    provider->inter->AdShown();
    provider->rewarded->AdCompleted();
    provider->inter->AdClicked();
    provider->inter->AdClosed();
  });
  // After the join the four calls have certainly returned, so the empty list proves that they were
  // queued and not merely late.
  network.join();
  EXPECT_TRUE(events.empty());
  EXPECT_FALSE(AdsInterop::interstitial_shown);
  Tick();
  EXPECT_THAT(events,
              ElementsAre("Kelvo_AdEvent ad=Interstitial action=Shown adapter=[FakeNet_High] ",
                          "Kelvo_AdEvent ad=Interstitial action=Reward adapter=[FakeNet_High] ",
                          "Kelvo_AdEvent ad=Interstitial action=Click adapter=[FakeNet_High] "));
  EXPECT_TRUE(AdsInterop::interstitial_shown);  // a close is queued twice: two frames
  Tick();
  EXPECT_FALSE(AdsInterop::interstitial_shown);
  EXPECT_EQ(events.back(), "Kelvo_AdEvent ad=Interstitial action=Closed adapter=[FakeNet_High] ");
}

TEST_F(StatusListenerTest, IgnoreModeTogglesByTheTable) {
  // Two pairs of states are toggled. Pending and Ignored swap both ways, but Loading goes to
  // Skiped and from there to Idle, not back to Loading, so the interrupted request is not taken up
  // again. InitFailed and NotSupportedType stay as they are.
  struct Step {
    AdStatus from;
    AdStatus to;
    const char* error;
  };
  for (const Step step : {Step{AdStatus::Pending, AdStatus::Ignored, ""},
                          Step{AdStatus::Ignored, AdStatus::Pending, ""},
                          Step{AdStatus::Loading, AdStatus::Skiped, "Ignored"},
                          Step{AdStatus::Skiped, AdStatus::Idle, ""},
                          Step{AdStatus::FirstStart, AdStatus::Skiped, "Ignored"},
                          Step{AdStatus::InitFailed, AdStatus::InitFailed, ""},
                          Step{AdStatus::NotSupportedType, AdStatus::NotSupportedType, ""}}) {
    listener->SetType(step.from);
    // The error is emptied after the state is forced, so that a row expecting "" is not judged by
    // the "Ignored" an earlier row left behind.
    listener->SetError("");
    const int walks = manager->walks;
    listener->ToggleIgnoreMode();
    EXPECT_EQ(listener->status(), step.to) << ToString(step.from);
    EXPECT_EQ(listener->GetError(), step.error) << ToString(step.from);
    // A toggle that changes the state must ask for exactly one walk, and one that changes nothing
    // must ask for none.
    const bool changed = step.from != step.to;
    EXPECT_EQ(manager->walks, walks + (changed ? 1 : 0)) << ToString(step.from);
    if (step.to == AdStatus::Ignored || step.to == AdStatus::Skiped) {
      EXPECT_EQ(listener->status_time_stamp(), StatusListener::never);  // never expires
    }
  }
  // A provider that timed out at its start cannot be toggled.
  status->state = AdStatus::Timeout;
  listener->SetType(AdStatus::Idle);
  listener->ToggleIgnoreMode();
  EXPECT_EQ(listener->status(), AdStatus::Idle);
}

// The test still holds the listener, so the queued call finds it alive but its manager gone, and
// must then end without effect. Three frames are more than the two a close needs, so a late effect
// would show here.
TEST_F(StatusListenerTest, TheManagerCanBeReplacedWhileEventsAreQueued) {
  provider->inter->AdShown();
  manager.reset();  // new settings dropped it before the next frame
  Tick(3);
  EXPECT_TRUE(events.empty());
  EXPECT_FALSE(AdsInterop::interstitial_shown);
}

// Runs without the fixture, on an engine of its own and a manager with no providers. The index -1
// names no provider, so the event carries two fields, ad and action, and lacks the adapter seen in
// the other tests.
TEST(AnalyticsLog, NamesTheAdapterOnlyForAProviderOfTheStack) {
  engine::EngineOptions on_the_phone;
  on_the_phone.platform = engine::Platform::Android;
  engine::Engine engine(on_the_phone);
  std::vector<std::string> events;
  AnalyticsManager::OnLogEvent() += AnalyticsManager::LogEventHandler::FromLambda(
      [&](const std::string& event, const std::optional<AnalyticsFields>& fields) {
        if (event == "Kelvo_AdEvent" && fields)
          events.push_back(event + " " + std::to_string(fields->size()));
      });
  RewardedManager manager(std::vector<int>{}, {}, nullptr);
  manager.AnalyticsLog("Click", -1);
  EXPECT_THAT(events, ElementsAre("Kelvo_AdEvent 2"));
  // Rewarded ads wait at least 30 s between requests, twice the interval an interstitial listener
  // starts with.
  EXPECT_EQ(manager.GetMinimumRequestInterval(), 30);
}

}  // namespace
}  // namespace Kelvo::ADS::Core
