// The InMobi adapter against a fake SDK: one provider a run started 5 seconds after its
// parameters, placements without blanks (and none without a placement), the banner's places,
// and the full-screen ads' showing flag.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ads/adapters/inmobi/inmobi_provider.h"
#include "ads/sdk/sdk_slot.h"
#include "tests/ads/adapters/adapter_fixture.h"
#include "tests/support/ads/fake_inmobi_sdk.h"

namespace Kelvo::ADS::testing {
namespace {

using Adapters::InMobiProvider;
using Adapters::InMobiSdk;
using Sdk::SdkSlot;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The blanks around the banner's placement are deliberate, as the calls expected below carry the
// bare 11.
constexpr const char* kAll =
    R"({"AccountID": "acc", "banner_PlacementID": " 11 ", "inter_PlacementID": "22",
        "reward_PlacementID": "33"})";

// Installs the fake SDK and offers a provider past its start, so that the tests on ads need not
// repeat the five-second wait.
class InMobiTest : public AdapterTest {
 protected:
  void SetUp() override {
    AdapterTest::SetUp();
    SdkSlot<InMobiSdk>::Install(sdk);
  }
  // 51 ticks are 5.1 seconds, just past the delay. A provider taken earlier would not yet have
  // reported its start.
  std::shared_ptr<InMobiProvider> Started(const std::string& settings = kAll) {
    auto provider = Start<InMobiProvider>(InMobiProvider::Create(), settings);
    Tick(51);
    provider_listener->Take();
    sdk->journal.Take();
    return provider;
  }
  std::shared_ptr<FakeInMobiSdk> sdk = std::make_shared<FakeInMobiSdk>();
};

// The plug-in is made at once with the account and the consent, 0 as none was given. Only the
// report waits.
TEST_F(InMobiTest, TheStartComesFiveSecondsAfterThePlugInIsMadeWithTheConsent) {
  auto provider = Start<InMobiProvider>(InMobiProvider::Create(), "DEMO");
  EXPECT_EQ(InMobiProvider::Create(), nullptr);
  EXPECT_THAT(sdk->journal.Take(), ElementsAre("CreatePlugin 4028cb8b2c3a0b45012c406824e800ba 0"));
  // 49 ticks are 4.9 seconds and two more make 5.1, one tick on either side of the limit.
  Tick(49);
  EXPECT_THAT(provider_listener->Reports(), IsEmpty());
  Tick(2);
  EXPECT_THAT(provider_listener->Reports(), ElementsAre("started"));
  // Consent that changes after the start is passed to the existing plug-in and no new one is made.
  provider->SetConsent(true);
  EXPECT_THAT(sdk->journal.Take(), ElementsAre("SetConsent 1"));
  EXPECT_EQ(provider->GetMediationName(AdType::Small), "7.1.1");

  // The provider is one per run, so the instance is cleared before a second start can be tried. An
  // account without any placement fails without the delay.
  InMobiProvider::instance = nullptr;
  Start(InMobiProvider::Create(), R"({"AccountID": "acc"})");
  EXPECT_THAT(provider_listener->Take(),
              ElementsAre("log InMobi :: processing JSON params",
                          "log InMobi :: processing params [ AccountID ]",
                          "failed init failure, not all params received"));
}

// A placement made only of blanks is trimmed to nothing and counts as missing, so the interstitial
// is refused just like the rewarded type, which has no entry.
TEST_F(InMobiTest, ATypeWithoutAPlacementHasNoAgentAndBlanksAroundOneAreDropped) {
  auto provider = Started(R"({"AccountID": "acc", "banner_PlacementID": " 11 ",
                              "inter_PlacementID": "  "})");
  EXPECT_FALSE(Bind(*provider, AdType::Interstitial));
  EXPECT_FALSE(Bind(*provider, AdType::Rewarded));
  ASSERT_TRUE(Bind(*provider, AdType::Small));
  // There are no middle places: the side is kept and the banner goes to the bottom, so
  // Middle_Right becomes BottomRight. An undefined position gives the bottom centre, where the
  // Facebook adapter gives the top.
  const struct {
    AdPosition position;
    const char* at;
  } cases[] = {
      {AdPosition::Middle_Right, "BottomRight"},
      {AdPosition::Undefined, "BottomCenter"},
      {AdPosition::Top_Left, "TopLeft"},
      {AdPosition::Middle_Centered, "BottomCenter"},
  };
  // The first request finds no earlier banner, so only the later ones begin with its destruction.
  bool first = true;
  for (const auto& c : cases) {
    listener->position = c.position;
    // Both flags are set, so each round builds a new banner at the position the listener has at
    // that moment.
    provider->RequestAd(AdType::Small, true, true);
    std::vector<std::string> expected;
    if (!first)
      expected.push_back("banner.DestroyAd");
    expected.push_back(std::string("CreateBanner 11 320x50 ") + c.at);
    expected.push_back("banner.LoadAd");
    expected.push_back("banner.HideAd");
    EXPECT_EQ(sdk->journal.Take(), expected) << c.at;
    first = false;
  }
}

// After DisposeAd the agent holds no banner, so showing and hiding must do nothing and the old
// banner's events must not be heard.
TEST_F(InMobiTest, ABannerIsForgottenOnceDestroyedAndNeedsASize) {
  auto provider = Started();
  ASSERT_TRUE(Bind(*provider, AdType::Small));
  provider->RequestAd(AdType::Small, true, true);
  OnOtherThread([&] { sdk->banners.back()->OnAdLoadSucceeded.Raise(); });
  sdk->banners.back()->OnUserLeftApplication.Raise();
  EXPECT_THAT(listener->Take(), ElementsAre("loaded", "click"));
  provider->DisposeAd(AdType::Small);
  provider->ShowAd(AdType::Small);
  provider->HideAd(AdType::Small);
  // The fake still keeps the destroyed banner, which allows a late failure to be raised on it.
  sdk->banners.back()->OnAdLoadFailed.Raise("late");
  // The destruction is the last call: neither ShowAd nor HideAd after it reached the SDK.
  EXPECT_THAT(sdk->journal.Take(),
              ElementsAre("CreateBanner 11 320x50 BottomCenter", "banner.LoadAd", "banner.HideAd",
                          "banner.DestroyAd"));
  EXPECT_THAT(listener->Take(), IsEmpty());
  // Without a size no banner can be made, and the game is told so instead of getting no answer.
  listener->size = std::nullopt;
  provider->RequestAd(AdType::Small, true, true);
  EXPECT_THAT(listener->Take(), ElementsAre("failed SizeError"));
}

// The close is reported only after a show, which the agent remembers in a flag of its own.
TEST_F(InMobiTest, OnlyAShownFullScreenAdIsHeardClosing) {
  auto provider = Started();
  ASSERT_TRUE(Bind(*provider, AdType::Interstitial));
  provider->RequestAd(AdType::Interstitial, true, true);
  const auto ad = sdk->ads.back();
  // The ad has not been shown yet, so this dismissal is dropped and the list below starts with the
  // load failure.
  ad->OnAdDismissed.Raise();
  ad->OnAdLoadFailed.Raise("no fill");
  ad->OnAdLoadSucceeded.Raise();
  EXPECT_THAT(listener->Take(), ElementsAre("failed no fill", "loaded"));
  // The ad was reported loaded but the fake says it is not ready, so the show is not passed on, as
  // the unchanged journal proves.
  provider->ShowAd(AdType::Interstitial);
  EXPECT_THAT(sdk->journal.Take(), ElementsAre("CreateInterstitial 22", "interstitial.LoadAd"));
  ad->ready = true;
  provider->ShowAd(AdType::Interstitial);
  ad->OnAdReceived.Raise();
  // "shown" comes from this event and not from ShowAd; the rewarded test below shows an ad without
  // it and hears no "shown".
  OnOtherThread([&] { ad->OnAdWillDisplay.Raise(); });
  // A display failure is only logged. It does not end the showing, so the dismissal after it is
  // still reported as a close.
  ad->OnAdDisplayFailed.Raise();
  ad->OnAdDismissed.Raise();
  EXPECT_THAT(listener->Take(), ElementsAre("shown", "closed"));
  EXPECT_TRUE(log.Contains("HandleAdDisplayFailed event received"));
  EXPECT_TRUE(log.Contains("HandleAdReceived event received"));
}

// The reward and the close are two reports, in the order the SDK raises them.
TEST_F(InMobiTest, TheRewardedVideoEarnsItsReward) {
  auto provider = Started();
  ASSERT_TRUE(Bind(*provider, AdType::Rewarded));
  provider->RequestAd(AdType::Rewarded, true, true);
  // A second request replaces the ad still loading, so the event raised next on the first ad is
  // ignored.
  provider->RequestAd(AdType::Rewarded, true, true);
  sdk->ads.front()->OnAdLoadSucceeded.Raise();
  EXPECT_THAT(listener->Take(), IsEmpty());
  const auto ad = sdk->ads.back();
  ad->ready = true;
  // No display event is raised, yet the close below is heard, so the showing flag is set by this
  // call.
  provider->ShowAd(AdType::Rewarded);
  ad->OnAdRewardActionCompleted.Raise();
  ad->OnAdDismissed.Raise();
  EXPECT_THAT(listener->Take(), ElementsAre("completed", "closed"));
}

}  // namespace
}  // namespace Kelvo::ADS::testing
