// The contract between the mediation core and a network adapter: entries, routing by ad type,
// consent, the start's report, the agents' flags and their listener calls.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ads/mediation/mediation_info.h"
#include "engine/exception.h"
#include "tests/ads/mediation/fake_provider.h"

namespace Kelvo::ADS::Core {
namespace {

using ::testing::ElementsAre;
using testing::FakeProvider;

// The underscore comes with a variant: "AdMob" and "High" give "AdMob_High", while the
// one-argument form stays "AdMobRewarded" with nothing after it.
TEST(MediationInfo, IdentifierJoinsTheVariantAndEqualityIgnoresTheParameters) {
  EXPECT_EQ(MediationInfo("AdMob", "High", "").identifier(), "AdMob_High");
  EXPECT_EQ(MediationInfo("AdMobRewarded").identifier(), "AdMobRewarded");
  const MediationInfo demo("AdMob", "High", "DEMO");
  const MediationInfo live("AdMob", "High", R"({"AppID":"x"})");
  // The parameters count neither for equality nor for the hash. The two must agree, since a hashed
  // container needs equal keys to have equal hashes.
  EXPECT_EQ(demo, live);
  EXPECT_EQ(demo.GetHashCode(), live.GetHashCode());
  EXPECT_FALSE(demo == MediationInfo("AdMob", "Low", "DEMO"));
  EXPECT_EQ(MediationInfo::CreateKelvoTargetLow().identifier(), "KelvoTarget_Low");
}

// The core's side of a provider: what the provider reported and logged.
class RecordingProviderListener : public IAdProviderListener {
 public:
  // Outcome and message are joined as they come, so a success with an empty message is recorded as
  // "ok " with its trailing space. The factory is overwritten by each report, a null one included,
  // so a test can see what a failure handed over.
  void OnInitialized(bool success, std::shared_ptr<IAdAgentFactory> reported,
                     const std::string& message) override {
    reports.push_back((success ? "ok " : "failed ") + message);
    factory = std::move(reported);
  }
  void Log(const std::string& message) override { lines.push_back("log " + message); }
  void LogError(const std::string& message) override { lines.push_back("error " + message); }

  std::vector<std::string> reports;
  std::vector<std::string> lines;
  std::shared_ptr<IAdAgentFactory> factory;
};

// The agents' side: what reached the listener.
class RecordingListener : public IRewardedListener {
 public:
  // One object is bound to the banner, interstitial and rewarded setters alike, so calls from
  // different agents land in one list, in the order they happen and without the agent's name.
  void OnLoaded() override { calls.push_back("loaded"); }
  void OnFailedToLoad(const std::string& error) override { calls.push_back("failed " + error); }
  void OnClick() override { calls.push_back("click"); }
  AdPosition GetPosition() override { return AdPosition::Bottom_Centered; }
  std::optional<AdSize> GetSize() override { return AdSize::Standard_banner_320x50; }
  void OnShown() override { calls.push_back("shown"); }
  void OnClosed() override { calls.push_back("closed"); }
  void OnCompleted() override { calls.push_back("completed"); }

  std::vector<std::string> calls;
};

class ProviderModelTest : public ::testing::Test {
 protected:
  // A started provider serving `serves`, with its agents bound to `agent_listener`.
  std::shared_ptr<FakeProvider> Started(FakeProvider::Serves serves) {
    auto provider = std::make_shared<FakeProvider>(serves);
    // Must be set before Init: the report then comes inside that call, and core->factory is filled
    // by the time the setters below use it. Otherwise it would still be null there.
    provider->report_at_init = true;
    provider->Init(MediationInfo("FakeNet", "", "DEMO"), core, true, false);
    // Reports pile up in core, which lasts for the whole test, so this holds for one Started call
    // per test.
    EXPECT_THAT(core->reports, ElementsAre("ok "));
    core->factory->TrySetBannerListener(agent_listener);
    core->factory->TrySetInterListener(agent_listener);
    core->factory->TrySetRewardedListener(agent_listener);
    provider->journal.clear();
    return provider;
  }

  std::shared_ptr<RecordingProviderListener> core = std::make_shared<RecordingProviderListener>();
  std::shared_ptr<RecordingListener> agent_listener = std::make_shared<RecordingListener>();
};

TEST_F(ProviderModelTest, EachAdTypeReachesItsOwnAgentAndHideAlwaysHidesTheBanner) {
  const auto provider = Started({.banner = true, .interstitial = true, .rewarded = true});
  // The two digits of a LoadAd entry are the position and size flags, so true and false become
  // "banner.LoadAd 10". Native and None lead to no agent and return false.
  EXPECT_TRUE(provider->RequestAd(AdType::Small, true, false));
  EXPECT_TRUE(provider->RequestAd(AdType::Rewarded, false, true));
  EXPECT_FALSE(provider->RequestAd(AdType::Native, true, true));
  EXPECT_FALSE(provider->RequestAd(AdType::None, true, true));
  provider->ShowAd(AdType::Interstitial);
  // Asked for the interstitial, yet the journal gets "banner.HideAd": the type does not choose the
  // agent here, unlike in ShowAd and DisposeAd.
  provider->HideAd(AdType::Interstitial);
  provider->DisposeAd(AdType::Rewarded);
  provider->DisposeAd(AdType::Native);
  EXPECT_THAT(provider->journal,
              ElementsAre("banner.LoadAd 10", "rewarded.LoadAd 01", "inter.ShowAd", "banner.HideAd",
                          "rewarded.DisposeAd"));
  EXPECT_THAT(core->lines, ElementsAre("log FakeNet :: Disposing Rewarded"));
  EXPECT_EQ(provider->GetMediationName(AdType::Small), "banner-net");
  EXPECT_EQ(provider->GetMediationName(AdType::Native), "");
  provider->inter->still_ready = true;
  EXPECT_TRUE(provider->IsAdReady(AdType::Interstitial));
  EXPECT_FALSE(provider->IsAdReady(AdType::Native));
}

TEST_F(ProviderModelTest, TypesWithoutAnAgentAreHarmless) {
  const auto provider = Started({.interstitial = true});
  EXPECT_FALSE(provider->RequestAd(AdType::Small, true, true));
  EXPECT_FALSE(provider->IsAdReady(AdType::Rewarded));
  EXPECT_EQ(provider->GetMediationName(AdType::Rewarded), "");
  // These three calls return nothing, so the journal check below is what shows that they reached
  // no agent.
  provider->ShowAd(AdType::Rewarded);
  provider->HideAd(AdType::Small);
  provider->DisposeAd(AdType::Small);
  // Consent reaches the one agent there is and skips the missing ones.
  provider->SetConsent(true);
  EXPECT_THAT(provider->journal, ElementsAre("inter.SetConsent 1"));
  EXPECT_EQ(provider->GetConsent(), "true");
}

TEST_F(ProviderModelTest, TheStartRunsOnceAndOnlySuccessHandsTheFactory) {
  auto failing = std::make_shared<FakeProvider>();
  failing->report_at_init = true;
  failing->succeed = false;
  failing->Init(MediationInfo("FakeNet", "", "{}"), core, false, true);
  // Dropped with a log line although the first start failed: one attempt uses up the provider, and
  // ProcessParams is not entered again.
  failing->Init(MediationInfo("FakeNet", "", "{}"), core, false, true);
  EXPECT_THAT(failing->journal, ElementsAre("ProcessParams {}"));
  EXPECT_THAT(core->reports, ElementsAre("failed no fill today"));
  // The failed report has overwritten this field, so null is what the provider handed over and not
  // merely the initial value.
  EXPECT_EQ(core->factory, nullptr);
  EXPECT_THAT(core->lines, ElementsAre("log FakeNet :: Has already been initialized. Ignoring"));
}

TEST_F(ProviderModelTest, LogLinesNameTheNetworkAndNeedAListener) {
  FakeProvider before_init;
  before_init.LogMessage("quiet", true);  // no listener yet: nothing, and no failure
  const auto provider = Started({});
  provider->LogMessage("m", true);
  provider->LogMessage("n", false);
  EXPECT_THAT(core->lines, ElementsAre("error FakeNet :: m", "log FakeNet :: n"));
}

TEST_F(ProviderModelTest, AgentsKeepTheirFlagsAndTellTheListener) {
  const auto provider = Started({.interstitial = true, .rewarded = true});
  auto& inter = *provider->inter;
  inter.LoadAd(true, true);
  EXPECT_TRUE(inter.ad_loading);
  inter.AdReadyChanged(true, "");
  inter.LoadAd(false, false);
  // The first load had made the agent ready; this failure turns ad_ready false, keeps the earlier
  // true in previous_ad_state and ends the loading.
  inter.AdReadyChanged(false, "network busy");
  EXPECT_FALSE(inter.ad_loading);
  EXPECT_FALSE(inter.ad_ready);
  EXPECT_TRUE(inter.previous_ad_state);
  // A network that still holds a second ad leaves the agent ready after a close.
  inter.still_ready = true;
  inter.AdShown();
  inter.AdClosed();
  // ad_ready had been false since the failed load, so the close itself has brought it up to date.
  // The listener gets no second "loaded" for it.
  EXPECT_TRUE(inter.ad_ready);
  inter.AdClicked();
  provider->rewarded->AdCompleted();
  EXPECT_THAT(agent_listener->calls, ElementsAre("loaded", "failed network busy", "shown", "closed",
                                                 "click", "completed"));
}

TEST(AdAgent, CannotBeMadeWithoutAListener) {
  std::vector<std::string> journal;
  try {
    // The null pointer is typed because the constructor deduces Listener from it; a bare nullptr
    // would not compile.
    testing::FakeInterstitialAgent agent(std::shared_ptr<IInterstitialListener>(), &journal, "x");
    // Without this line, a constructor that accepted null would leave the try block quietly and
    // the test would pass.
    FAIL() << "an agent without a listener was made";
  } catch (const engine::ArgumentNullException& e) {
    EXPECT_EQ(e.parameter(), "listener");
    EXPECT_THAT(e.what(), ::testing::StartsWith("You are not allowed to create AdAgent without "
                                                "listener"));
  }
}

}  // namespace
}  // namespace Kelvo::ADS::Core
