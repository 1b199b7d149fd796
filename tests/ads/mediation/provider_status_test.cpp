// A provider as the core sees it: its start with the 5-second time-out, the managers told of a
// late report too, banner requests and the last shown ad.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>

#include "ads/mediation/ad_manager_base.h"
#include "ads/mediation/provider_status.h"
#include "engine/io/preferences.h"
#include "tests/ads/ads_fixture.h"
#include "tests/ads/mediation/fake_provider.h"

namespace Kelvo::ADS::Core {
namespace {

using ::testing::ElementsAre;
using testing::FakeProvider;

class ProviderStatusTest : public ADS::testing::AdsTest {
 protected:
  std::shared_ptr<ProviderStatus> StatusOf(std::shared_ptr<FakeProvider> provider) {
    auto status = std::make_shared<ProviderStatus>(
        provider, std::make_shared<MediationInfo>("FakeNet", "High", "DEMO"));
    return status;
  }
  // An interstitial manager over `statuses` in their order.
  std::shared_ptr<InterstitialManager> ManagerOver(
      const std::vector<std::shared_ptr<ProviderStatus>>& statuses) {
    // The order holds positions in `statuses`, so a single provider gives {0} and the manager's
    // status[0] belongs to it.
    std::vector<int> order;
    for (size_t i = 0; i < statuses.size(); ++i)
      order.push_back(static_cast<int>(i));
    return std::make_shared<InterstitialManager>(order, statuses, nullptr);
  }
};

TEST_F(ProviderStatusTest, AStartReportedInsideInitNeedsNoTimeOut) {
  auto provider = std::make_shared<FakeProvider>(FakeProvider::Serves{.interstitial = true});
  provider->report_at_init = true;
  const auto status = StatusOf(provider);
  const auto manager = ManagerOver({status});
  status->Init();
  EXPECT_EQ(status->state, AdStatus::Idle);
  EXPECT_THAT(provider->journal, ElementsAre("ProcessParams DEMO"));
  Tick();  // the managers hear the end of the start on the next frame
  EXPECT_EQ(manager->status[0]->status(), AdStatus::Idle);
  EXPECT_NE(provider->inter, nullptr);
  // Sixty ticks go past the time-out, which must not turn a start that was already reported into
  // Timeout.
  Tick(60);
  EXPECT_EQ(status->state, AdStatus::Idle);
  status->Init();  // only from Pending
  EXPECT_THAT(provider->journal, ElementsAre("ProcessParams DEMO"));
}

TEST_F(ProviderStatusTest, ALateReportAfterTheTimeOutStillBindsTheListeners) {
  for (const bool success : {true, false}) {
    auto provider = std::make_shared<FakeProvider>(FakeProvider::Serves{.interstitial = true});
    const auto status = StatusOf(provider);
    const auto manager = ManagerOver({status});
    status->Init();
    EXPECT_EQ(status->state, AdStatus::Loading);
    // The 49 ticks here and the 51 after the next call lie on either side of the five-second
    // limit, at a tenth of a second per tick.
    Tick(49);
    EXPECT_EQ(status->state, AdStatus::Loading);
    Tick(2);
    EXPECT_EQ(status->state, AdStatus::Timeout);
    EXPECT_EQ(status->error_message, "canceld by time out");
    EXPECT_EQ(manager->status[0]->status(),
              AdStatus::Pending);  // a timed-out provider binds nothing
    // Made on the main thread, the report is taken up within the call: the state leaves Timeout
    // before any tick. The manager's entry follows in the frames after it.
    provider->Report(success, success ? "" : "no account");
    EXPECT_EQ(status->state, success ? AdStatus::Idle : AdStatus::InitFailed);
    Tick(2);
    EXPECT_EQ(manager->status[0]->status(), success ? AdStatus::Idle : AdStatus::InitFailed);
    // The fake makes its agent when it is given a listener, so a null `inter` shows that a failed
    // report binds none, even though the manager's entry has moved on to InitFailed.
    EXPECT_EQ(provider->inter != nullptr, success);
    EXPECT_TRUE(status->call_on_init.empty());
  }
}

TEST_F(ProviderStatusTest, AFailedOrThrowingStartMarksTheListenersInitFailed) {
  struct Case {
    bool throws;
    const char* reason;
  };
  for (const Case c : {Case{false, "no fill today"}, Case{true, "network refused"}}) {
    auto provider = std::make_shared<FakeProvider>(FakeProvider::Serves{.interstitial = true});
    provider->report_at_init = true;
    provider->succeed = false;
    // In the throwing case ProcessParams leaves before it looks at report_at_init, so no report
    // comes at all. The exception's text then takes the place of the message, and both cases must
    // end alike.
    provider->throw_at_init = c.throws;
    const auto status = StatusOf(provider);
    const auto manager = ManagerOver({status});
    status->Init();
    EXPECT_EQ(status->state, AdStatus::InitFailed);
    EXPECT_EQ(status->error_message, c.reason);
    Tick();
    EXPECT_EQ(manager->status[0]->status(), AdStatus::InitFailed) << c.reason;
    EXPECT_EQ(manager->status[0]->GetError(), c.reason);
  }
}

TEST_F(ProviderStatusTest, AReportFromTheNetworksThreadIsHandledOnTheMainThread) {
  auto provider = std::make_shared<FakeProvider>(FakeProvider::Serves{.interstitial = true});
  const auto status = StatusOf(provider);
  const auto manager = ManagerOver({status});
  status->Init();
  std::thread network([&] { provider->Report(true, ""); });
  network.join();
  EXPECT_EQ(status->state, AdStatus::Loading);  // nothing touched off the main thread
  // Two frames are needed: the first takes up the report on the main thread and makes the state
  // Idle, the second brings it to the manager. A report made inside Init needs one.
  Tick();
  EXPECT_EQ(status->state, AdStatus::Idle);
  Tick();
  EXPECT_EQ(manager->status[0]->status(), AdStatus::Idle);
}

TEST_F(ProviderStatusTest, AProviderNotServingTheTypeLeavesItsListenerNotSupported) {
  auto provider = std::make_shared<FakeProvider>(FakeProvider::Serves{.banner = true});
  provider->report_at_init = true;
  const auto status = StatusOf(provider);
  status->Init();
  Tick();
  // Settings that come after the start bind on the next frame.
  const auto manager = ManagerOver({status});
  Tick();
  // The start succeeded, but TrySetInterListener returns false because this provider serves
  // banners alone; that refusal becomes NotSupportedType, not InitFailed.
  EXPECT_EQ(manager->status[0]->status(), AdStatus::NotSupportedType);
}

TEST_F(ProviderStatusTest, TheFirstBannerRequestCountsAsMovedAndResized) {
  auto provider = std::make_shared<FakeProvider>(FakeProvider::Serves{.banner = true});
  provider->report_at_init = true;
  const auto status = StatusOf(provider);
  std::vector<int> order = {0};
  // The manager is here to lend its status[0] as a listener, since an agent cannot be made with a
  // null one. The banner is then bound by hand below, before the first request.
  auto banners = std::make_shared<InterstitialManager>(order, std::vector{status}, nullptr);
  status->Init();
  provider->TrySetBannerListener(banners->status[0]);
  provider->journal.clear();
  // With no earlier request to compare with, both flags are set: "11". The same place again gives
  // "00", and Top_Centered with the size unchanged gives "10". The interstitial request finds no
  // agent, returns false and adds no entry.
  EXPECT_TRUE(status->Request(AdType::Small, AdPosition::Bottom_Centered));
  EXPECT_TRUE(status->Request(AdType::Small, AdPosition::Bottom_Centered));
  EXPECT_TRUE(status->Request(AdType::Small, AdPosition::Top_Centered));
  EXPECT_FALSE(status->Request(AdType::Interstitial, AdPosition::Undefined));
  EXPECT_THAT(provider->journal,
              ElementsAre("banner.LoadAd 11", "banner.LoadAd 00", "banner.LoadAd 10"));
}

TEST_F(ProviderStatusTest, ShowingStoresTheLastShownAdOfTheType) {
  auto provider = std::make_shared<FakeProvider>(FakeProvider::Serves{.interstitial = true});
  provider->report_at_init = true;
  const auto status = StatusOf(provider);
  const auto manager = ManagerOver({status});
  status->Init();
  // This frame binds the manager's listener and so makes the agent; before it, ShowAd would find
  // no interstitial agent to show or to name.
  Tick();
  EXPECT_EQ(status->ShowAd(AdType::Interstitial), "inter-net");
  // The key ends in the ad type's name, so types do not overwrite one another. The value is the
  // entry's identifier, a space and the agent's mediation name, which ShowAd also returns.
  EXPECT_EQ(engine::Preferences::Current().GetString("lastadsinfoshowmediationInterstitial", ""),
            "FakeNet_High inter-net");
  EXPECT_THAT(provider->journal, ElementsAre("ProcessParams DEMO", "inter.ShowAd"));
  EXPECT_TRUE(
      log.Contains("ProviderStatus  ShowAd   AdType = <color=#15AFFF>Interstitial</color>"));
  EXPECT_EQ(status->GetName(), "[FakeNet_High] ");
}

}  // namespace
}  // namespace Kelvo::ADS::Core
