// The Facebook Audience Network adapter against a fake SDK: the start shared by every provider,
// the banner's heights and places, and the full-screen ads from load to close, an ad whose
// screen goes without a close included.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ads/adapters/facebook/facebook_provider.h"
#include "ads/sdk/sdk_slot.h"
#include "tests/ads/adapters/adapter_fixture.h"
#include "tests/support/ads/fake_facebook_sdk.h"

namespace Kelvo::ADS::testing {
namespace {

using Adapters::FacebookAudienceSdk;
using Adapters::FacebookProvider;
using Sdk::SdkSlot;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// An ad type can be bound only if its placement is in the settings, so the tests that are not
// about missing placements start from this full set.
constexpr const char* kAll =
    R"({"banner_PlacementID": "pb", "inter_PlacementID": "pi", "reward_PlacementID": "pr"})";

// Puts the fake in the place where the adapter looks for its SDK. The tests then read the calls
// from the fake's journal and raise the SDK's events on the views and ads it made.
class FacebookTest : public AdapterTest {
 protected:
  void SetUp() override {
    AdapterTest::SetUp();
    // The fake has to be in the slot before a test creates a provider, or the provider's first
    // calls would not reach this journal.
    SdkSlot<FacebookAudienceSdk>::Install(sdk);
  }
  // Returns a provider whose start is over. 21 ticks are 2.1 seconds, just past the two-second
  // delay, and both records are emptied so that a test sees only what it causes itself.
  std::shared_ptr<FacebookProvider> Started(const std::string& settings = kAll) {
    auto provider = Start<FacebookProvider>(FacebookProvider::Create(), settings);
    Tick(21);
    provider_listener->Take();
    sdk->journal.Take();
    return provider;
  }
  // The fixture keeps its own reference so that tests can read the journal and raise events at any
  // time.
  std::shared_ptr<FakeFacebookSdk> sdk = std::make_shared<FakeFacebookSdk>();
};

// The SDK is initialized once, but every provider waits out its own delay and reports its own
// start.
TEST_F(FacebookTest, TheFirstProviderStartsTheSdkAndEveryOneReportsTwoSecondsLater) {
  auto first = Start(FacebookProvider::Create(), "DEMO");
  // This start asks for no child tag, yet the journal holds just one Initialize and one tag with
  // 1, both from the first provider. The second one makes no SDK calls.
  auto second = Start(FacebookProvider::Create(), R"({"inter_PlacementID": "pi"})",
                      /*children_tagged=*/false);
  EXPECT_THAT(sdk->journal.Take(), ElementsAre("Initialize", "SetIsChildDirected 1"));
  EXPECT_THAT(provider_listener->Take(),
              ElementsAre("log Facebook :: processing params for Banner Inter Reward ",
                          "log Facebook :: processing params for Inter "));
  // 19 ticks are 1.9 seconds and two more make 2.1, so the test stands on either side of the
  // two-second limit. Both providers began in the same tick and therefore report together.
  Tick(19);
  EXPECT_THAT(provider_listener->Take(), IsEmpty());
  Tick(2);
  EXPECT_THAT(provider_listener->Take(), ElementsAre("started", "started"));
  EXPECT_TRUE(FacebookProvider::ad_handler);

  // With no placement at all the failure comes at once, without the delay.
  Start(FacebookProvider::Create(), "");
  EXPECT_THAT(provider_listener->Take(), ElementsAre("log Facebook :: processing params for ",
                                                     "failed not all params received"));
  // One placement is enough to start. The other two types then have no agent, so binding a
  // listener to them fails.
  auto only_banner = Started(R"({"banner_PlacementID": "pb"})");
  EXPECT_FALSE(Bind(*only_banner, AdType::Interstitial));
  EXPECT_FALSE(Bind(*only_banner, AdType::Rewarded));
  EXPECT_EQ(only_banner->GetMediationName(AdType::Small), "5.6.0");
}

// The steps share one provider and one view, so their order matters: each relies on the state the
// step before has left.
TEST_F(FacebookTest, TheBannerServesThreeHeightsAndIsPlacedByTheAdapter) {
  auto provider = Started();
  ASSERT_TRUE(Bind(*provider, AdType::Small));
  // Looked up at each use, because no view exists until the leaderboard step makes one.
  const auto view = [&] { return sdk->views.back(); };
  const struct {
    const char* step;
    std::function<void()> act;
    std::vector<std::string> calls;
    std::vector<std::string> heard;
  } steps[] = {
      {"a height of 100 is not served",
       [&] {
         // The height is checked before the SDK is touched, so a refused size leaves the journal
         // empty.
         listener->size = AdSize::Large_banner_320x100;
         provider->RequestAd(AdType::Small, true, true);
       },
       {},
       {"failed NotSupportedSize"}},
      {"a leaderboard is",
       [&] {
         // The view is registered before it is loaded, and nothing is heard until the SDK raises
         // an event.
         listener->size = AdSize::IAB_leaderboard_728x90;
         provider->RequestAd(AdType::Small, true, true);
       },
       {"CreateAdView pb (728 : 90)", "view.Register FacebookAdHandler", "view.LoadAd"},
       {}},
      {"a loaded view that is not valid",
       [&] {
         // A load event alone is not trusted: the view is also asked whether it is valid, and an
         // invalid one turns the event into a failure.
         view()->valid = false;
         OnOtherThread([&] { view()->AdViewDidLoad.Raise(); });
       },
       {},
       {"failed NotValidAd"}},
      {"a failure",
       [&] { view()->AdViewDidFailWithError.Raise("no fill"); },
       {},
       {"failed no fill"}},
      {"loaded",
       [&] {
         // The same view is made valid again. A load event that follows a failure is still
         // reported as loaded.
         view()->valid = true;
         view()->AdViewDidLoad.Raise();
       },
       {},
       {"loaded"}},
      {"only moved: hidden and ready again",
       [&] { provider->RequestAd(AdType::Small, true, false); },
       {"view.Show -3.40282e+38 -3.40282e+38"},
       {"loaded"}},
      {"shown at the bottom centre",
       [&] { provider->ShowAd(AdType::Small); },
       {"view.Show -44 270 728 90"},
       {}},
      {"clicked", [&] { view()->AdViewDidClick.Raise(); }, {}, {"click"}},
      {"the orientation changed: off screen",
       [&] { provider->OnOrientationChanged.Raise(); },
       {"view.Show -3.40282e+38 -3.40282e+38"},
       {}},
      {"and back a second later", [&] { Tick(11); }, {"view.Show -44 270 728 90"}, {}},
  };
  // The shown place can be checked by hand for a 640 by 360 screen: x is (640 - 728) / 2 = -44, so
  // a leaderboard overhangs both edges, and y is 360 - 90 = 270. The huge negative coordinates are
  // how the adapter hides a view, by moving it off screen.
  for (const auto& s : steps) {
    s.act();
    // Take empties the record, so each step is compared with its own calls only, and a stray call
    // shows up under the step that made it.
    EXPECT_EQ(sdk->journal.Take(), s.calls) << s.step;
    EXPECT_EQ(listener->Take(), s.heard) << s.step;
  }
}

// Place works from the screen's width and height, here 640 by 360. Centred is (640 - 320) / 2 =
// 160, right is 640 - 320 = 320 and bottom is 360 - 50 = 310. Middle positions fall to the bottom
// edge, and an undefined one goes to the top centre.
TEST_F(FacebookTest, BannerPlacesOnTheSdksScreen) {
  const AdSize size = AdSize::Standard_banner_320x50;
  const struct {
    AdPosition position;
    double x, y;
  } cases[] = {
      {AdPosition::Top_Centered, 160, 0},
      {AdPosition::Undefined, 160, 0},
      {AdPosition::Top_Left, 0, 0},
      {AdPosition::Top_Right, 320, 0},
      {AdPosition::Middle_Centered, 160, 310},
      {AdPosition::Bottom_Left, 0, 310},
      {AdPosition::Middle_Right, 320, 310},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FacebookProvider::Place(c.position, size, 640, 360), std::make_pair(c.x, c.y))
        << ToString(c.position);
  }
}

// Only the height decides: 50, 90 and 250 are served whatever the width, as 100 by 50 shows, while
// 60 and 100 are not. A smart banner and a missing size are refused too.
TEST_F(FacebookTest, TheBannersSizesGoByHeightAndTheSdkIsGivenNoneOfItsOwn) {
  using Banner = FacebookProvider::BannerAgent;
  const struct {
    std::optional<AdSize> size;
    bool served;
  } cases[] = {
      {AdSize::Standard_banner_320x50, true},
      {AdSize::IAB_leaderboard_728x90, true},
      {AdSize::IAB_medium_rectangle_300x250, true},
      {AdSize{100, 50}, true},
      {AdSize::Large_banner_320x100, false},
      {AdSize::IAB_fullsize_banner_468x60, false},
      {AdSize::Smart_banner, false},
      {std::nullopt, false},
  };
  for (const auto& c : cases) {
    // The message tests for a size first, because calling through an empty optional would be
    // undefined.
    EXPECT_EQ(Banner::IsSupportedSize(c.size), c.served)
        << (c.size ? c.size->ToString() : "no size");
    EXPECT_EQ(Banner::ConvertSize(c.size), std::nullopt);
  }
}

// A second request does not wait for the first: it disposes of the unanswered ad and loads a new
// one. The ad is disposed of again when it closes.
TEST_F(FacebookTest, AFullScreenAdLivesFromItsLoadUntilItCloses) {
  auto provider = Started();
  ASSERT_TRUE(Bind(*provider, AdType::Interstitial));
  provider->RequestAd(AdType::Interstitial, true, true);
  provider->RequestAd(AdType::Interstitial, true, true);
  EXPECT_THAT(sdk->journal.Take(),
              ElementsAre("CreateInterstitial pi", "interstitial.Register", "interstitial.LoadAd",
                          "interstitial.Dispose", "CreateInterstitial pi", "interstitial.Register",
                          "interstitial.LoadAd"));
  // The first ad was replaced by the second request, so its late event must not be taken for the
  // current ad's.
  sdk->ads.front()->DidLoad.Raise();
  EXPECT_THAT(listener->Take(), IsEmpty());
  const auto ad = sdk->ads.back();
  // An invalid load is reported as a failure but the ad is kept, so a later valid event on the
  // same ad still counts.
  ad->valid = false;
  ad->DidLoad.Raise();
  ad->valid = true;
  OnOtherThread([&] { ad->DidLoad.Raise(); });
  EXPECT_THAT(listener->Take(), ElementsAre("failed Interstitial is invalid", "loaded"));
  EXPECT_TRUE(provider->IsAdReady(AdType::Interstitial));
  // "shown" comes from this call itself, since no SDK event for opening is raised before the list
  // is compared.
  provider->ShowAd(AdType::Interstitial);
  ad->DidClick.Raise();
  ad->DidClose.Raise();
  EXPECT_THAT(listener->Take(), ElementsAre("shown", "click", "closed"));
  EXPECT_THAT(sdk->journal.Take(), ElementsAre("interstitial.Show", "interstitial.Dispose"));
  EXPECT_FALSE(provider->IsAdReady(AdType::Interstitial));
}

// The game waits for "closed" to go on, so an ad whose screen is destroyed must still produce it.
TEST_F(FacebookTest, ARewardedVideoWhoseScreenGoesWithoutACloseIsReportedClosed) {
  auto provider = Started();
  ASSERT_TRUE(Bind(*provider, AdType::Rewarded));
  provider->RequestAd(AdType::Rewarded, true, true);
  const auto ad = sdk->ads.back();
  ad->valid = false;
  ad->DidLoad.Raise();
  ad->valid = true;
  ad->DidLoad.Raise();
  provider->ShowAd(AdType::Rewarded);
  OnOtherThread([&] { ad->Complete.Raise(); });
  // No DidClose has come by now, so the adapter reports the close in its place and leaves a log
  // line to tell the two cases apart.
  ad->ActivityDestroyed.Raise();
  EXPECT_THAT(listener->Take(),
              ElementsAre("failed Rawarded is invalid", "loaded", "shown", "completed", "closed"));
  EXPECT_TRUE(log.Contains("Rewarded video activity destroyed without being closed first."));
  // A DidClose that arrives afterwards is not reported, so one showing gives one "closed".
  ad->DidClose.Raise();
  EXPECT_THAT(listener->Take(), IsEmpty());
}

}  // namespace
}  // namespace Kelvo::ADS::testing
