// The AdMob adapters against a fake SDK: their start from the parameters, the SDK's one start
// per run, the requests' tags, and for each agent the table of SDK events and the calls they
// lead to, with an event from another thread.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ads/adapters/google/google_ads_provider.h"
#include "ads/adapters/google/google_rewarded_provider.h"
#include "ads/mediation/ads_settings.h"
#include "ads/sdk/sdk_slot.h"
#include "tests/ads/adapters/adapter_fixture.h"
#include "tests/support/ads/fake_google_sdk.h"

namespace Kelvo::ADS::testing {
namespace {

using Adapters::GoogleAdsProvider;
using Adapters::GoogleAdsRequest;
using Adapters::GoogleMobileAdsSdk;
using Adapters::GoogleRewardedProvider;
using Sdk::SdkSlot;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Installs the fake SDK for both Google providers. Creating a provider already makes SDK calls, so
// tests that compare exact calls empty the journal first.
class GoogleTest : public AdapterTest {
 protected:
  void SetUp() override {
    AdapterTest::SetUp();
    SdkSlot<GoogleMobileAdsSdk>::Install(sdk);
  }
  std::shared_ptr<FakeGoogleSdk> sdk = std::make_shared<FakeGoogleSdk>();
};

// The ads provider needs a banner or an interstitial unit and the rewarded provider needs a
// rewarded one. An application id or the other provider's unit does not count, although the log
// lists it among the parameters found.
TEST_F(GoogleTest, TheStartNeedsTheUnitsOfItsAdTypes) {
  const char* const fail = "failed init failure, not all params received";
  const struct {
    bool rewarded;
    const char* settings;
    const char* report;
    const char* params;
  } cases[] = {
      {false, "DEMO", "started", "[ banner_AdUnit  inter_AdUnit ]"},
      {false, R"({"inter_AdUnit": "i-1"})", "started", "[ inter_AdUnit ]"},
      {false, R"({"AppID": "a", "reward_AdUnit": "r"})", fail, "[ AppID  reward_AdUnit ]"},
      {false, "", fail, "[]"},
      {true, "DEMO", "started", "[ reward_AdUnit ]"},
      {true, R"({"banner_AdUnit": "b"})", fail, "[ banner_AdUnit ]"},
  };
  for (const auto& c : cases) {
    // Create gives null while a rewarded provider is recorded here, so the second rewarded case
    // would have nothing to start. The ads provider has no such limit.
    GoogleRewardedProvider::instance = nullptr;
    Start(c.rewarded ? GoogleRewardedProvider::Create() : GoogleAdsProvider::Create(), c.settings);
    const std::string net = c.rewarded ? "AdMobRewarded" : "AdMob";
    EXPECT_THAT(provider_listener->Take(),
                ElementsAre("log " + net + " :: processing JSON params",
                            "log " + net + " :: processing params " + c.params, c.report))
        << c.settings;
  }
}

// The word DEMO stands for ready-made test units, and these are given out only while the
// application runs in development.
TEST_F(GoogleTest, DemoUnitsServeADevelopmentRunOnly) {
  auto provider = Start(GoogleAdsProvider::Create(), "DEMO");
  ASSERT_TRUE(Bind(*provider, AdType::Small));
  ASSERT_TRUE(Bind(*provider, AdType::Interstitial));
  provider->RequestAd(AdType::Small, true, true);
  provider->RequestAd(AdType::Interstitial, true, true);
  // A superset is enough because the journal also holds the calls from the provider's creation and
  // the hiding of the banner. npa=1 appears since no consent has been given.
  EXPECT_THAT(sdk->journal.Take(),
              ::testing::IsSupersetOf(
                  {"banner.LoadAd ca-app-pub-3940256099942544/6300978111 child=1 npa=1",
                   "interstitial.LoadAd ca-app-pub-3940256099942544/1033173712 child=1 npa=1"}));

  // The same settings now yield no units, so the start fails as it would with empty settings.
  engine::Current<engine::ApplicationState>::Get().development = false;
  Start(GoogleAdsProvider::Create(), "DEMO");
  // Nothing was taken after the first start, so its "started" still leads the list.
  EXPECT_THAT(provider_listener->Reports(),
              ElementsAre("started", "failed init failure, not all params received"));
}

// The providers are built directly and never started, so the calls come from their constructors.
// The first is made before there is an application id, and of the two made after it is set only
// one initializes the SDK.
TEST_F(GoogleTest, TheSdkStartsOnceWithTheAdMobAppId) {
  GoogleAdsProvider no_app_id;
  Core::AdsSettings::settings().admob_app_id = "ca-app-pub-1~2";
  GoogleAdsProvider first;
  GoogleAdsProvider second;
  EXPECT_THAT(sdk->journal.Take(),
              ElementsAre("SetiOSAppPauseOnBackground 1", "Initialize ca-app-pub-1~2",
                          "SetiOSAppPauseOnBackground 1"));
  EXPECT_EQ(Adapters::GoogleBaseProvider::APP_ID, "ca-app-pub-1~2");
}

// Each extra appears only when it has something to say: a rating of None is left out, and npa=1 is
// added only without consent. With no content settings at all the request holds the child tag
// alone, even though consent is missing there too.
TEST_F(GoogleTest, ARequestCarriesTheChildDirectedTagAndTheExtras) {
  using Core::AdContentSettings;
  using Core::ContentRating;
  const struct {
    std::optional<AdContentSettings> settings;
    bool consent;
    const char* request;
  } cases[] = {
      {AdContentSettings(true, false, ContentRating::PG), true, "child=1 max_ad_content_rating=PG"},
      {AdContentSettings(false, true, ContentRating::None), false,
       "child=0 is_designed_for_families=true npa=1"},
      {AdContentSettings(false, false, ContentRating::MA), true,
       "child=0 max_ad_content_rating=MA"},
      {std::nullopt, false, "child=0"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(RequestText(GoogleAdsRequest::Build(c.settings, c.consent)), c.request);
}

// Follows one banner through its whole life. The steps depend on each other, and two views are
// made on the way, the second when the size changes.
TEST_F(GoogleTest, TheBannerAgentLoadsHiddenViewsAndReportsTheirEvents) {
  auto provider =
      Start<GoogleAdsProvider>(GoogleAdsProvider::Create(), R"({"banner_AdUnit": "b-1"})");
  ASSERT_TRUE(Bind(*provider, AdType::Small));
  provider->SetConsent(false);
  // The position is taken from the listener when the view is created, so it has to be set before
  // the first request.
  listener->position = AdPosition::Top_Left;
  sdk->journal.Take();
  // Gives the newest view, so after the size change the same expression refers to the second one.
  const auto view = [&] { return sdk->banners.back(); };
  // The two flags of RequestAd say whether the position and the size changed. With only the
  // position changed, the loaded view is kept and "loaded" is repeated; with the size changed, the
  // view is destroyed and made anew. A view is hidden right after its load is asked for, so that
  // it does not appear before ShowAd.
  const struct {
    const char* step;
    std::function<void()> act;
    std::vector<std::string> calls;
    std::vector<std::string> heard;
  } steps[] = {
      {"first load: a view for the unit, loaded hidden",
       [&] { provider->RequestAd(AdType::Small, true, true); },
       {"CreateBannerView b-1 (320 : 50) Top_Left", "banner.LoadAd b-1 child=1 npa=1",
        "banner.Hide"},
       {}},
      {"loaded", [&] { view()->OnAdLoaded.Raise(); }, {}, {"loaded"}},
      {"a position change alone is ready again",
       [&] { provider->RequestAd(AdType::Small, true, false); },
       {},
       {"loaded"}},
      {"a size change makes a new view",
       [&] { provider->RequestAd(AdType::Small, false, true); },
       {"banner.Destroy", "CreateBannerView b-1 (320 : 50) Top_Left",
        "banner.LoadAd b-1 child=1 npa=1", "banner.Hide"},
       {}},
      {"failed", [&] { view()->OnAdFailedToLoad.Raise("No fill"); }, {}, {"failed No fill"}},
      {"leaving the application", [&] { view()->OnAdLeavingApplication.Raise(); }, {}, {"click"}},
      {"loaded from the SDK's thread",
       [&] { OnOtherThread([&] { view()->OnAdLoaded.Raise(); }); },
       {},
       {"loaded"}},
      {"show", [&] { provider->ShowAd(AdType::Small); }, {"banner.Show"}, {}},
      {"hiding any type hides the banner",
       [&] { provider->HideAd(AdType::Interstitial); },
       {"banner.Hide"},
       {}},
      {"the orientation changed under a ready banner",
       [&] { provider->OnOrientationChanged.Raise(); },
       {"banner.Destroy"},
       {"failed Orientation changed"}},
      {"a destroyed view is heard no more",
       [&] { sdk->banners.front()->OnAdLoaded.Raise(); },
       {},
       {}},
  };
  // The last step raises an event on the first view, which was destroyed at the size change; the
  // agent must have let go of its events by then.
  for (const auto& s : steps) {
    s.act();
    EXPECT_EQ(sdk->journal.Take(), s.calls) << s.step;
    EXPECT_EQ(listener->Take(), s.heard) << s.step;
  }
  // The orientation change destroyed a ready banner, so the agent must not go on calling it ready.
  EXPECT_FALSE(provider->IsAdReady(AdType::Small));
  EXPECT_EQ(provider->GetMediationName(AdType::Small), "AdMob");
}

// No load event is raised here, so the agent drops a banner that was never ready and still owes
// the game an answer, which is the failure.
TEST_F(GoogleTest, ASmartBannerStillLoadingIsDroppedWhenTheOrientationChanges) {
  auto provider =
      Start<GoogleAdsProvider>(GoogleAdsProvider::Create(), R"({"banner_AdUnit": "b-1"})");
  ASSERT_TRUE(Bind(*provider, AdType::Small));
  listener->size = AdSize::Smart_banner;
  provider->RequestAd(AdType::Small, true, true);
  // Makes the fake's Destroy throw. The exception is caught and logged, and the failure is
  // reported all the same, so a broken view cannot leave the game waiting.
  sdk->banners.back()->fail_destroy = true;
  provider->OnOrientationChanged.Raise();
  EXPECT_THAT(listener->Take(), ElementsAre("failed Orientation changed"));
  EXPECT_TRUE(log.Contains("banner.Destroy() exception caught: view gone"));
}

// One load may run at a time, and a failure ends it. The next request then destroys the failed ad
// before it makes another, and the old ad's events no longer reach the listener.
TEST_F(GoogleTest, TheInterstitialAgentMakesANewAdForEachLoadAndForgetsTheOldOne) {
  auto provider = Start(GoogleAdsProvider::Create(), R"({"inter_AdUnit": "i-1"})");
  ASSERT_TRUE(Bind(*provider, AdType::Interstitial));
  sdk->journal.Take();
  // Gives the newest ad, so the steps after the replacement act on the second one.
  const auto ad = [&] { return sdk->interstitials.back(); };
  const struct {
    const char* step;
    std::function<void()> act;
    std::vector<std::string> calls;
    std::vector<std::string> heard;
  } steps[] = {
      {"load",
       [&] { provider->RequestAd(AdType::Interstitial, true, true); },
       {"interstitial.LoadAd i-1 child=1 npa=1"},
       {}},
      {"a second load while one runs is refused",
       [&] { provider->RequestAd(AdType::Interstitial, true, true); },
       {},
       {}},
      {"failed", [&] { ad()->OnAdFailedToLoad.Raise("No fill"); }, {}, {"failed No fill"}},
      {"the next load replaces the ad",
       [&] { provider->RequestAd(AdType::Interstitial, true, true); },
       {"interstitial.Destroy i-1", "interstitial.LoadAd i-1 child=1 npa=1"},
       {}},
      {"the replaced ad is heard no more",
       [&] { sdk->interstitials.front()->OnAdLoaded.Raise(); },
       {},
       {}},
      {"loaded",
       [&] {
         // The fake keeps its loaded flag apart from the event, so both are set, as the SDK would
         // have them for an ad that is there.
         ad()->loaded = true;
         ad()->OnAdLoaded.Raise();
       },
       {},
       {"loaded"}},
      {"show", [&] { provider->ShowAd(AdType::Interstitial); }, {"interstitial.Show"}, {}},
      {"opening", [&] { ad()->OnAdOpening.Raise(); }, {}, {"shown"}},
      {"leaving", [&] { ad()->OnAdLeavingApplication.Raise(); }, {}, {"click"}},
      {"closed, from the SDK's thread",
       [&] { OnOtherThread([&] { ad()->OnAdClosed.Raise(); }); },
       {},
       {"closed"}},
  };
  // ShowAd only makes the SDK call here, and "shown" waits for the opening event. The Facebook
  // adapter reports it from ShowAd instead.
  for (const auto& s : steps) {
    s.act();
    EXPECT_EQ(sdk->journal.Take(), s.calls) << s.step;
    EXPECT_EQ(listener->Take(), s.heard) << s.step;
  }
  // The refused second load made no call and no report, so this log line is the only trace that it
  // was turned away and not lost.
  EXPECT_TRUE(log.Contains("Can't load rewardedAd:  another load is in  progress"));
  EXPECT_EQ(provider->GetMediationName(AdType::Interstitial), "InterstitialAdapter");
}

// The rewarded video is one object that the SDK shares between loads, so no ad is created or
// destroyed per request and only LoadAd shows in the journal.
TEST_F(GoogleTest, TheRewardedProviderIsOneAndItsAgentHearsTheSharedVideo) {
  auto provider = Start(GoogleRewardedProvider::Create(), R"({"reward_AdUnit": "r-1"})");
  EXPECT_EQ(GoogleRewardedProvider::Create(), nullptr);
  ASSERT_TRUE(Bind(*provider, AdType::Rewarded));
  EXPECT_FALSE(Bind(*provider, AdType::Interstitial));
  sdk->journal.Take();
  provider->RequestAd(AdType::Rewarded, true, true);
  // The first load has not been answered yet, so this one is refused and the journal keeps a
  // single LoadAd.
  provider->RequestAd(AdType::Rewarded, true, true);
  EXPECT_THAT(sdk->journal.Take(), ElementsAre("rewarded.LoadAd r-1 child=1 npa=1"));
  // A reference to the fake's own pointer, not a copy of it, so it must not be used once that
  // pointer is set to null below.
  const auto& video = sdk->rewarded;
  const struct {
    std::function<void()> raise;
    const char* heard;
  } events[] = {
      {[&] { video->OnAdLoaded.Raise(); }, "loaded"},
      {[&] { video->OnAdOpening.Raise(); }, "shown"},
      {[&] { OnOtherThread([&] { video->OnAdRewarded.Raise(); }); }, "completed"},
      {[&] { video->OnAdLeavingApplication.Raise(); }, "click"},
      {[&] { video->OnAdClosed.Raise(); }, "closed"},
      {[&] { video->OnAdFailedToLoad.Raise("Timeout"); }, "failed Timeout"},
  };
  // Each event gives exactly one report, including the reward raised from another thread. The
  // failure comes last and passes on the SDK's message.
  for (const auto& e : events) {
    e.raise();
    EXPECT_THAT(listener->Take(), ElementsAre(e.heard));
  }
  EXPECT_EQ(provider->GetMediationName(AdType::Rewarded), "RewardedAdapter");

  // An SDK without a rewarded video must not crash the agent: binding still works, and the request
  // ends with a log line.
  sdk->rewarded = nullptr;
  ASSERT_TRUE(Bind(*provider, AdType::Rewarded));
  provider->RequestAd(AdType::Rewarded, true, true);
  EXPECT_TRUE(log.Contains("Can't load rewardedAd: rewarded is Null"));
}

}  // namespace
}  // namespace Kelvo::ADS::testing
