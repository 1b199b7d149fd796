// The Kidoz adapter against a fake SDK: one provider a run, its start reported by the SDK's init
// events, the banner's sizes and places, and the table of SDK events and what each agent hears.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ads/adapters/kidoz/kidoz_provider.h"
#include "ads/sdk/sdk_slot.h"
#include "framework/settings/kelvo_settings.h"
#include "tests/ads/adapters/adapter_fixture.h"
#include "tests/support/ads/fake_kidoz_sdk.h"

namespace Kelvo::ADS::testing {
namespace {

using Adapters::KidozProvider;
using Adapters::KidozSdk;
using Sdk::SdkSlot;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Installs the fake SDK. Kidoz raises its events on the SDK object and not on each ad, so the
// tests raise them there and check which agent answers.
class KidozTest : public AdapterTest {
 protected:
  void SetUp() override {
    AdapterTest::SetUp();
    SdkSlot<KidozSdk>::Install(sdk);
  }
  // The provider started with the entry `settings`, its start reported by the SDK.
  std::shared_ptr<KidozProvider> Started(const std::string& settings = "DEMO") {
    auto provider = Start<KidozProvider>(KidozProvider::Create(), settings);
    // There is no delay to wait out: the start is finished only by this event, and without it the
    // provider would not have reported anything.
    sdk->initSuccess.Raise("ready");
    provider_listener->Take();
    sdk->journal.Take();
    return provider;
  }
  std::shared_ptr<FakeKidozSdk> sdk = std::make_shared<FakeKidozSdk>();
};

// The provider is created apart from its start, so that the calls made at creation can be told
// from those of the start.
TEST_F(KidozTest, OneProviderHearsTheSdkFromItsMakingAndTheSdkReportsTheStart) {
  auto provider = KidozProvider::Create();
  EXPECT_EQ(KidozProvider::Create(), nullptr);
  // The SDK instance is made together with the provider, before any settings are known, so that
  // the events are already connected when init is called.
  EXPECT_THAT(sdk->journal.Take(), ElementsAre("SetiOSAppPauseOnBackground 1", "CreateInstance"));
  Start(provider, "DEMO");
  // The token is read from the settings, so the test stays right when the demo token changes.
  EXPECT_THAT(sdk->journal.Take(),
              ElementsAre("init 5 " + KelvoSettings::settings().demo_kidoz_token));
  EXPECT_THAT(provider_listener->Take(),
              ElementsAre("log Kidoz :: processing JSON params",
                          "log Kidoz :: initializing with [ AppID  Token ]"));
  // The SDK may answer from a thread of its own. Its text goes to the log only, and the report is
  // a plain "started".
  OnOtherThread([&] { sdk->initSuccess.Raise("3.1"); });
  EXPECT_THAT(provider_listener->Take(), ElementsAre("log Kidoz :: InitSuccess 3.1", "started"));
  EXPECT_EQ(provider->GetMediationName(AdType::Rewarded), "0.8.8.0");
}

// Both parameters must be there and not empty: an empty token fails just as a missing one does.
TEST_F(KidozTest, AStartWithoutBothParametersNeverReachesTheSdk) {
  const char* const texts[] = {R"({"AppID": "5", "Token": ""})", "", R"({"Token": "t"})"};
  for (const char* text : texts) {
    // Each round needs a provider of its own, and Create gives null while the last one is
    // recorded.
    KidozProvider::instance = nullptr;
    Start(KidozProvider::Create(), text);
    EXPECT_THAT(provider_listener->Reports(),
                ElementsAre("failed init failure, not all params received"))
        << text;
  }
  // Creating the providers left calls of its own in the journal, so the check is that none of them
  // is an init and not that the journal is empty.
  EXPECT_THAT(sdk->journal.Take(), ::testing::Each(::testing::Not(::testing::StartsWith("init"))));
  KidozProvider::instance = nullptr;
  Start(KidozProvider::Create(), R"({"AppID": "7", "Token": "t-7"})");
  // A failure from the SDK itself comes after a valid start and is told twice, as an error line in
  // the log and as the reason for the failed start.
  sdk->initError.Raise("bad token");
  EXPECT_THAT(provider_listener->Take(),
              ElementsAre("log Kidoz :: processing JSON params",
                          "log Kidoz :: initializing with [ AppID  Token ]",
                          "error Kidoz :: InitError: bad token", "failed bad token"));
}

// Here a size is judged as a minimum of 320 by 50, so 728 by 90 passes and 300 by 40 does not.
// Smart banners and missing sizes are refused without a call.
TEST_F(KidozTest, TheBannerServesSizesFrom320x50UpAtTheSdksPlaces) {
  auto provider = Started();
  ASSERT_TRUE(Bind(*provider, AdType::Small));
  // A null call or report means that none is expected. As with InMobi, a middle position moves to
  // the bottom on its own side, and an undefined one becomes the bottom centre.
  const struct {
    AdPosition position;
    std::optional<AdSize> size;
    const char* call;
    const char* heard;
  } cases[] = {
      {AdPosition::Middle_Left, AdSize(728, 90), "loadBanner 0 BOTTOM_LEFT", nullptr},
      {AdPosition::Top_Right, AdSize::Standard_banner_320x50, "loadBanner 0 TOP_RIGHT", nullptr},
      {AdPosition::Undefined, AdSize::Standard_banner_320x50, "loadBanner 0 BOTTOM_CENTER",
       nullptr},
      {AdPosition::Top_Centered, AdSize::Smart_banner, nullptr, "failed NotSupportedSize"},
      {AdPosition::Top_Centered, AdSize(300, 40), nullptr, "failed NotSupportedSize"},
      {AdPosition::Top_Centered, std::nullopt, nullptr, "failed NotSupportedSize"},
  };
  for (const auto& c : cases) {
    // A fresh agent each time: no load under way.
    ASSERT_TRUE(Bind(*provider, AdType::Small));
    listener->position = c.position;
    listener->size = c.size;
    provider->RequestAd(AdType::Small, true, true);
    const std::vector<std::string> calls = sdk->journal.Take();
    // The null check is needed because a string may not be built from a null pointer.
    EXPECT_EQ(calls, c.call ? std::vector<std::string>{c.call} : std::vector<std::string>{});
    const std::vector<std::string> heard = listener->Take();
    EXPECT_EQ(heard, c.heard ? std::vector<std::string>{c.heard} : std::vector<std::string>{});
  }
}

// Each agent has a listener of its own, so an event sent to the wrong agent leaves the expected
// list empty.
TEST_F(KidozTest, EachSdkEventReachesItsAgent) {
  auto provider = Started();
  auto banner = std::make_shared<RecordingListener>();
  auto interstitial = std::make_shared<RecordingListener>();
  auto rewarded = std::make_shared<RecordingListener>();
  ASSERT_TRUE(provider->TrySetBannerListener(banner));
  ASSERT_TRUE(provider->TrySetInterListener(interstitial));
  ASSERT_TRUE(provider->TrySetRewardedListener(rewarded));
  // The event is held as a pointer to a member of the SDK, which lets one loop raise them all. The
  // messages differ by type: the banner passes the SDK's text as it is, while a lack of offers for
  // a full-screen ad is marked NoOffers.
  const struct {
    KidozSdk::TextEvent KidozSdk::*event;
    RecordingListener* to;
    const char* heard;
  } cases[] = {
      {&KidozSdk::bannerReady, banner.get(), "loaded"},
      {&KidozSdk::bannerError, banner.get(), "failed e"},
      {&KidozSdk::bannerNoOffers, banner.get(), "failed e"},
      {&KidozSdk::interstitialOpen, interstitial.get(), "shown"},
      {&KidozSdk::interstitialClose, interstitial.get(), "closed"},
      {&KidozSdk::interstitialReady, interstitial.get(), "loaded"},
      {&KidozSdk::interstitialLoadFail, interstitial.get(), "failed e"},
      {&KidozSdk::interstitialNoOffers, interstitial.get(), "failed NoOffers e"},
      {&KidozSdk::rewardedDone, rewarded.get(), "completed"},
      {&KidozSdk::rewardedOpen, rewarded.get(), "shown"},
      {&KidozSdk::rewardedClose, rewarded.get(), "closed"},
      {&KidozSdk::rewardedReady, rewarded.get(), "loaded"},
      {&KidozSdk::rewardedLoadFail, rewarded.get(), "failed LoadFail e"},
      {&KidozSdk::rewardedNoOffers, rewarded.get(), "failed NoOffers e"},
  };
  for (const auto& c : cases) {
    // The parentheses are required, since a call and a dot both bind tighter than the operator for
    // a pointer to member. Raising from another thread covers the hand-over for each event in the
    // table.
    OnOtherThread([&] { ((*sdk).*c.event).Raise("e"); });
    EXPECT_THAT(c.to->Take(), ElementsAre(c.heard)) << c.heard;
  }
  // The banner's events came first in the table, so an empty list here shows that no later event
  // also reached the banner.
  EXPECT_THAT(banner->Take(), IsEmpty());
  // This failure belongs to the provider: it becomes an error line in the log and is not passed to
  // the banner's listener.
  sdk->bannerContentLoadFailed.Raise("x");
  EXPECT_THAT(provider_listener->Take(), ElementsAre("error Kidoz :: bannerContentLoadFailed x"));

  // A close re-reads the SDK's loaded flag.
  sdk->interstitial_loaded = true;
  sdk->interstitialClose.Raise("");
  EXPECT_TRUE(provider->GetInterstitialAgent()->IsAdReady());
}

// Moving a loaded banner needs no new load, and a full-screen request made during a load is
// ignored.
TEST_F(KidozTest, AReadyBannerIsOnlyMovedAndFullScreenLoadsGoOneAtATime) {
  auto provider = Started();
  ASSERT_TRUE(Bind(*provider, AdType::Small));
  provider->RequestAd(AdType::Small, true, true);
  sdk->bannerReady.Raise("");
  // The request and its answer are cleared away, so that what follows is caused by the move alone.
  listener->Take();
  sdk->journal.Take();
  listener->position = AdPosition::Top_Left;
  // The flags say that only the position changed, so the SDK is asked to move the banner, and
  // "loaded" is reported at once for a game that waits for an answer.
  provider->RequestAd(AdType::Small, true, false);
  EXPECT_THAT(sdk->journal.Take(), ElementsAre("setBannerPosition TOP_LEFT"));
  EXPECT_THAT(listener->Take(), ElementsAre("loaded"));

  provider->ShowAd(AdType::Small);
  // Disposing of an interstitial hides the banner, and it does so each time, without checking
  // whether the banner is already hidden.
  provider->DisposeAd(AdType::Interstitial);
  provider->DisposeAd(AdType::Interstitial);
  EXPECT_THAT(sdk->journal.Take(), ElementsAre("showBanner", "hideBanner", "hideBanner"));

  ASSERT_TRUE(provider->TrySetInterListener(listener));
  provider->RequestAd(AdType::Interstitial, true, true);
  // The first load has had no answer yet, so this request is dropped and the journal holds one
  // load.
  provider->RequestAd(AdType::Interstitial, true, true);
  EXPECT_THAT(sdk->journal.Take(), ElementsAre("loadInterstitialAd 0"));
}

}  // namespace
}  // namespace Kelvo::ADS::testing
