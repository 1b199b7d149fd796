// The Chartboost adapter against a fake SDK: one provider a run, the start the SDK reports (a
// failed one included), consent once started, the SDK's question before it displays an ad, and
// the table of its events.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ads/adapters/chartboost/chartboost_provider.h"
#include "ads/sdk/sdk_slot.h"
#include "tests/ads/adapters/adapter_fixture.h"
#include "tests/support/ads/fake_chartboost_sdk.h"

namespace Kelvo::ADS::testing {
namespace {

using Adapters::CBImpressionError;
using Adapters::ChartboostProvider;
using Adapters::ChartboostSdk;
using Sdk::SdkSlot;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr const char* kApp = R"({"AppID": "app-1", "AppSignature": "sig-1"})";

// Installs a new fake SDK for each test, before the provider that will call it is created.
class ChartboostTest : public AdapterTest {
 protected:
  void SetUp() override {
    AdapterTest::SetUp();
    SdkSlot<ChartboostSdk>::Install(sdk);
  }
  std::shared_ptr<ChartboostProvider> Started() {
    auto provider = Start<ChartboostProvider>(ChartboostProvider::Create(), kApp);
    // This start ends with the SDK's own event, not after a delay, so no ticks are needed. The
    // lines of the start are then dropped from both journals.
    sdk->didInitialize.Raise(true);
    provider_listener->Take();
    sdk->journal.Take();
    return provider;
  }
  std::shared_ptr<FakeChartboostSdk> sdk = std::make_shared<FakeChartboostSdk>();
};

TEST_F(ChartboostTest, TheStartIsTheSdksAndAFailedOneIsAFailure) {
  auto provider = Start<ChartboostProvider>(ChartboostProvider::Create(), kApp);
  // While the first provider exists, Create gives null.
  EXPECT_EQ(ChartboostProvider::Create(), nullptr);
  EXPECT_THAT(sdk->journal.Take(), ElementsAre("CreateWithAppId app-1"));
  // Consent given before the SDK has started causes no SDK call.
  provider->SetConsent(true);
  EXPECT_THAT(sdk->journal.Take(), IsEmpty());
  // A failed start still sends the two settings, but no consent. The failure is not final: when
  // the SDK later raises true, the same provider reports that it started.
  OnOtherThread([&] { sdk->didInitialize.Raise(false); });
  EXPECT_THAT(
      provider_listener->Take(),
      ElementsAre("log Chartboost :: processing JSON params",
                  "log Chartboost :: initializing with [ AppID  AppSignature ]",
                  "log Chartboost :: didInitialize: False", "failed the SDK did not start"));
  EXPECT_THAT(sdk->journal.Take(),
              ElementsAre("setShouldRequestInterstitialsInFirstSession 0", "setAutoCacheAds 0"));
  sdk->didInitialize.Raise(true);
  EXPECT_THAT(provider_listener->Reports(), ElementsAre("started"));
  sdk->journal.Take();
  provider->SetConsent(false);
  EXPECT_THAT(sdk->journal.Take(), ElementsAre("setPIDataUseConsent 0"));
  // The adapter offers no banner agent, so a Small listener is turned down even after a good
  // start.
  EXPECT_FALSE(Bind(*provider, AdType::Small));
  // The start's two settings, again.
  provider->SetUpSDKSettings();
  EXPECT_THAT(sdk->journal.Take(),
              ElementsAre("setShouldRequestInterstitialsInFirstSession 0", "setAutoCacheAds 0"));
  EXPECT_THAT(provider_listener->Take(), IsEmpty());
}

TEST_F(ChartboostTest, AStartNeedsTheAppIdAndItsSignature) {
  for (const char* text : {R"({"AppID": "app-1"})", ""}) {
    // Clears the one-provider rule for the next round; otherwise Create would return null and
    // Start would call Init on it.
    ChartboostProvider::instance = nullptr;
    Start(ChartboostProvider::Create(), text);
    EXPECT_THAT(provider_listener->Reports(), ElementsAre("failed not all params received"))
        << text;
  }
  ChartboostProvider::instance = nullptr;
  Start(ChartboostProvider::Create(), "DEMO");
  EXPECT_THAT(sdk->journal.Take(), ElementsAre("CreateWithAppId 03a8d6a079e831407438c45e"));
}

TEST_F(ChartboostTest, OnlyAnAdTheGameAskedForMayBeDisplayed) {
  auto provider = Started();
  ASSERT_TRUE(Bind(*provider, AdType::Interstitial));
  // The value passed in is the opposite of the expected answer, both here and in the later
  // question, so the result must come from the adapter. Here nothing has been requested or shown,
  // and the answer is no.
  EXPECT_FALSE(sdk->shouldDisplayInterstitial.Ask(true, "Default"));
  provider->RequestAd(AdType::Interstitial, true, true);
  EXPECT_THAT(sdk->journal.Take(), ElementsAre("cacheInterstitial Default"));
  sdk->has_interstitial = true;
  sdk->didCacheInterstitial.Raise("Default");
  // The SDK already holds an ad, so the second request is answered with loaded at once and no
  // second cache call is made.
  provider->RequestAd(AdType::Interstitial, true, true);
  EXPECT_THAT(listener->Take(), ElementsAre("loaded", "loaded"));
  EXPECT_THAT(sdk->journal.Take(), IsEmpty());

  provider->ShowAd(AdType::Interstitial);
  EXPECT_THAT(sdk->journal.Take(), ElementsAre("showInterstitial Default"));
  bool display = false;
  // The SDK asks from its own thread and needs the answer before the call returns. Saying yes is
  // also what notes shown: in the next test ShowAd without this question leaves no such line.
  OnOtherThread([&] { display = sdk->shouldDisplayInterstitial.Ask(false, "Default"); });
  EXPECT_TRUE(display);
  sdk->has_interstitial = false;
  sdk->didClickInterstitial.Raise("Default");
  sdk->didDismissInterstitial.Raise("Default");
  // A repeated dismissal is swallowed; the listener hears closed once.
  sdk->didDismissInterstitial.Raise("Default");
  EXPECT_THAT(listener->Take(), ElementsAre("shown", "click", "closed"));
  EXPECT_FALSE(provider->IsAdReady(AdType::Interstitial));
}

TEST_F(ChartboostTest, AnAdThatCannotBeDisplayedIsClosedBeforeItsFailureIsTold) {
  auto provider = Started();
  ASSERT_TRUE(Bind(*provider, AdType::Interstitial));
  sdk->has_interstitial = true;
  provider->ShowAd(AdType::Interstitial);
  // ErrorDisplayingView ends a show already under way, so the listener gets closed first and can
  // leave its showing state before the failure. NoAdFound below concerns loading only and gives
  // the failure alone.
  sdk->didFailToLoadInterstitial.Raise("Default", CBImpressionError::ErrorDisplayingView);
  EXPECT_THAT(listener->Take(), ElementsAre("closed", "failed ErrorDisplayingView"));
  sdk->didFailToLoadInterstitial.Raise("Default", CBImpressionError::NoAdFound);
  EXPECT_THAT(listener->Take(), ElementsAre("failed NoAdFound"));
  EXPECT_TRUE(provider_listener->journal.Lines().back().starts_with(
      "error Chartboost :: didFailToLoadInterstitial: NoAdFound at location Default"));
}

TEST_F(ChartboostTest, TheRewardedVideosEventsReachItsAgent) {
  auto provider = Started();
  ASSERT_TRUE(Bind(*provider, AdType::Rewarded));
  sdk->has_rewarded = true;
  provider->ShowAd(AdType::Rewarded);
  // ShowAd is enough for a yes; no RequestAd came before it.
  EXPECT_TRUE(sdk->shouldDisplayRewardedVideo.Ask(false, "Default"));
  EXPECT_THAT(listener->Take(), ElementsAre("shown"));
  // Events carry different arguments, so each row wraps its own raise. The reward amount 10 goes
  // no further than the adapter, as OnCompleted takes none, and willDisplayVideo must leave the
  // listener silent.
  const struct {
    std::function<void()> raise;
    std::vector<std::string> heard;
  } events[] = {
      {[&] { sdk->didCompleteRewardedVideo.Raise("Default", 10); }, {"completed"}},
      {[&] { sdk->didClickRewardedVideo.Raise("Default"); }, {"click"}},
      {[&] { sdk->didDismissRewardedVideo.Raise("Default"); }, {"closed"}},
      {[&] { sdk->didCacheRewardedVideo.Raise("Default"); }, {"loaded"}},
      {[&] { sdk->didFailToLoadRewardedVideo.Raise("Default", CBImpressionError::Internal); },
       {"failed Internal"}},
      {[&] { sdk->willDisplayVideo.Raise("Default"); }, {}},
  };
  for (const auto& e : events) {
    OnOtherThread(e.raise);
    EXPECT_EQ(listener->Take(), e.heard);
  }
}

}  // namespace
}  // namespace Kelvo::ADS::testing
