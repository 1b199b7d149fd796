/*
 * Runs the ad layer against a fake SDK whose listeners the tests fire by hand. A test makes or
 * starts a layer, raises an SDK event, advances the engine with Tick so the layer can act on it,
 * then compares the journal of SDK calls and the log. Taking the journal empties it, so each
 * comparison covers just the calls since the previous take, and a started layer begins with an
 * empty one. An ad handle of 0 means that nothing is held.
 */
#include "ads/edition/darvo_sdk.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "content/edition_ads_layout.h"
#include "engine/callback.h"
#include "framework/settings/kelvo_settings.h"
#include "tests/ads/edition/darvo_sdk_fixture.h"

namespace Kelvo::ADS::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ReadyTableTest : public EditionTest {};

// The third row traced: the first false adds the entry and answers false, true is stored and
// answered, the read gives true, false is stored and answered, and the last read gives false. A
// given value is therefore stored before the answer is taken, except on the first mention, which
// answers false whatever it stores.
TEST_F(ReadyTableTest, FirstMentionAddsAndAnswersNotReadyThenStoredFlagsAnswer) {
  struct Case {
    std::vector<std::optional<bool>> calls;
    std::vector<bool> answers;
  };
  const Case cases[] = {
      {{std::nullopt, std::nullopt}, {false, false}},
      // A first mention that sets ready answers not ready, and ready from then on.
      {{true, std::nullopt}, {false, true}},
      {{false, true, std::nullopt, false, std::nullopt}, {false, true, true, false, false}},
  };
  for (const Case& c : cases) {
    // Entries last as long as their layer, so each case needs a new one for its first call to be a
    // first mention.
    DarvoSdk& layer = Made();
    std::vector<bool> answers;
    for (const std::optional<bool>& value : c.calls)
      answers.push_back(layer.isAdReady(AdType::Banner, value));
    EXPECT_EQ(answers, c.answers);
    // The other types are untouched.
    EXPECT_FALSE(layer.isAdReady(AdType::Feed, true));
    // The old layer has to be gone before the next Made, because a layer that finds another one
    // alive destroys itself. The frame lets the destruction take effect.
    engine::Destroy(&layer.gameObject());
    Tick();
  }
}

class InterstitialTest : public EditionTest {};

TEST_F(InterstitialTest, NothingLoadedShowsNothingAndMarksAllThreeNotReady) {
  DarvoSdk& layer = Started();
  layer.ShowInterstitial();
  EXPECT_THAT(sdk->journal.Take(), IsEmpty());
  // The three entries now exist: a set reads back at once.
  for (AdType type : {AdType::NewInterstitial, AdType::FullScreenVideo, AdType::Interstitial}) {
    EXPECT_FALSE(layer.isAdReady(type));
    EXPECT_TRUE(layer.isAdReady(type, true));
  }
}

// Both full-screen slots are loaded and cached, so only the order of preference decides. Slot 1 is
// shown first, and slot 0 gets its turn once slot 1 holds nothing.
TEST_F(InterstitialTest, SlotOneFirstThenSlotZeroAfterSlotOneCloses) {
  DarvoSdk& layer = Started();
  const Sdk::AdHandle slot0 = LoadFullScreen("s-fs0", true);
  const Sdk::AdHandle slot1 = LoadFullScreen("s-fs1", true);
  layer.ShowInterstitial();
  EXPECT_THAT(sdk->journal.Take(), ElementsAre("ShowVideo " + std::to_string(slot1)));

  sdk->video_listeners.at(slot1)->OnAdClose();
  Tick();
  EXPECT_TRUE(log.Contains("newInterstitial close"));
  // The close reloads only the slot that was shown, under its own ID. That load is not answered in
  // this test, so slot 1 stays at 0 and the next show falls to slot 0.
  EXPECT_THAT(sdk->journal.Take(), ElementsAre("LoadFullScreenVideo s-fs1"));
  EXPECT_EQ(layer.newInterstitialAd(), 0);
  layer.ShowInterstitial();
  EXPECT_THAT(sdk->journal.Take(), ElementsAre("ShowVideo " + std::to_string(slot0)));
}

// The express interstitial is the last choice, tried when neither full-screen slot can be shown. A
// full-screen video counts only when cached, while the express ad needs no more than its load.
TEST_F(InterstitialTest, ExpressInterstitialLastAndOnlyOnceLoaded) {
  DarvoSdk& layer = Started();
  // Loaded but not cached: not shown.
  LoadFullScreen("s-fs0", false);
  layer.ShowInterstitial();
  EXPECT_THAT(sdk->journal.Take(), IsEmpty());

  sdk->interstitial_load->OnExpressAdLoad({42});
  Tick();
  EXPECT_TRUE(log.Contains("OnExpressAdLoad type=interstitial"));
  layer.ShowInterstitial();
  EXPECT_THAT(sdk->journal.Take(), ElementsAre("ShowExpressAd 42"));
  // Its close sets it not ready and reloads it.
  sdk->express_listeners.at(42)->OnAdClose();
  Tick();
  EXPECT_THAT(sdk->journal.Take(),
              ElementsAre("DestroyExpressAd 42", "LoadExpressInterstitial s-ia 320x0"));
  EXPECT_FALSE(layer.isAdReady(AdType::Interstitial));
}

class RewardedTest : public EditionTest {
 protected:
  void Watched(const char* who) { runs.push_back(who); }
  engine::Callback<void()> Call(const char* who) {
    // The lambda keeps the bare pointer, which is fine for the string literals passed here because
    // they outlive the callback. Recording the name shows which callback ran and how often.
    return engine::Callback<void()>::FromLambda([this, who] { Watched(who); });
  }
  std::vector<std::string> runs;
};

// The layer holds one reward callback at a time. The second PlayVideo shows the same handle again
// and overwrites the first callback, so "first" never runs even though its video was shown.
TEST_F(RewardedTest, CallbackRunsOnceAtCompletionAndSecondPlayReplacesIt) {
  DarvoSdk& layer = Started();
  // Loaded, not cached: shown all the same.
  sdk->reward_load->OnAdLoad(5);
  Tick();
  layer.PlayVideo(Call("first"), "First");
  layer.PlayVideo(Call("second"), "Second");
  EXPECT_THAT(sdk->journal.Take(), ElementsAre("ShowVideo 5", "ShowVideo 5"));
  sdk->video_listeners.at(5)->OnVideoComplete();
  Tick();
  EXPECT_THAT(runs, ElementsAre("second"));
  // The event carries the name given with the callback that ran, so the name is replaced together
  // with the callback.
  EXPECT_THAT(sdk->journal.Take(), ElementsAre("AnalyticsEvent kanshipin Second"));
  // A second completion finds no callback.
  sdk->video_listeners.at(5)->OnVideoComplete();
  Tick();
  EXPECT_THAT(runs, ElementsAre("second"));
  EXPECT_FALSE(layer.has_onReward());
}

// A refused play drops its callback instead of keeping it for the next video. Otherwise the video
// that loads later would pay out "lost" when it completes.
TEST_F(RewardedTest, NoVideoHeldMeansNoCallbackAndTheErrorLine) {
  DarvoSdk& layer = Started();
  layer.PlayVideo(Call("lost"));
  EXPECT_TRUE(log.Contains("激励视频无法显示，请先加载广告"));
  EXPECT_THAT(sdk->journal.Take(), IsEmpty());
  EXPECT_FALSE(layer.has_onReward());
  // The close reloads, and a completion without a callback logs and runs nothing.
  sdk->reward_load->OnAdLoad(9);
  Tick();
  sdk->video_listeners.at(9)->OnVideoComplete();
  sdk->video_listeners.at(9)->OnAdClose();
  Tick();
  EXPECT_THAT(runs, IsEmpty());
  // The reload is the only call: without a callback the completion sends no analytics event.
  EXPECT_THAT(sdk->journal.Take(), ElementsAre("LoadRewardVideo s-rv"));
  EXPECT_EQ(layer.rewardAd(), 0);
}

// The routine name is optional. Without it the callback still runs, and the log says that the name
// is null.
TEST_F(RewardedTest, CallbackWithoutRoutineNameLogsTheNullLine) {
  DarvoSdk& layer = Started();
  sdk->reward_load->OnAdLoad(3);
  Tick();
  layer.PlayVideo(Call("anonymous"));
  sdk->video_listeners.at(3)->OnVideoComplete();
  Tick();
  EXPECT_THAT(runs, ElementsAre("anonymous"));
  EXPECT_TRUE(log.Contains("videoComplete.Method is null"));
}

// Both the load and the completion arrive on another thread, and neither changes the layer or runs
// game code until the next frame on the main thread.
TEST_F(RewardedTest, AnswerFromTheSdkThreadWaitsForTheNextFrame) {
  DarvoSdk& layer = Started();
  OnOtherThread([this] { sdk->reward_load->OnAdLoad(11); });
  EXPECT_EQ(layer.rewardAd(), 0);
  Tick();
  EXPECT_EQ(layer.rewardAd(), 11);
  layer.PlayVideo(Call("threaded"), "Threaded");
  OnOtherThread([this] { sdk->video_listeners.at(11)->OnVideoComplete(); });
  EXPECT_THAT(runs, IsEmpty());
  Tick();
  EXPECT_THAT(runs, ElementsAre("threaded"));
}

class BannerTest : public EditionTest {};

// With no banner held, a close skips the destroy and its log line but still requests a banner at
// the default 320x50.
TEST_F(BannerTest, CloseWithoutBannerOnlyLoadsAndDislikeLeavesNoneToShow) {
  DarvoSdk& layer = Started();
  layer.CloseBanner();
  EXPECT_THAT(sdk->journal.Take(), ElementsAre("LoadExpressBanner s-bn 320x50"));
  EXPECT_FALSE(log.Contains("Destory Banner !"));

  sdk->banner_load->OnExpressAdLoad({21});
  Tick();
  layer.ShowBanner();
  EXPECT_THAT(sdk->journal.Take(), ElementsAre("SetSlideInterval 21 30000", "ShowExpressAd 21"));
  sdk->dislikes.at(21)->OnSelected(0, "boring", false);
  Tick();
  EXPECT_TRUE(log.Contains("banner express dislike OnSelected:boring"));
  // A dislike destroys the banner without asking for another, unlike a close, which loads again.
  EXPECT_THAT(sdk->journal.Take(), ElementsAre("DestroyExpressAd 21"));
  layer.ShowBanner();
  EXPECT_TRUE(log.Contains("横幅无法显示，请先加载广告"));
  // The ready flag is left as the load set it.
  EXPECT_TRUE(layer.isAdReady(AdType::Banner));
}

// The old banner is destroyed before the new request goes out, and the two arguments become the
// size of that request.
TEST_F(BannerTest, CloseOfAShownBannerDestroysItAndLoadsAtTheSizeSet) {
  DarvoSdk& layer = Started();
  sdk->banner_load->OnExpressAdLoad({4});
  Tick();
  layer.CloseBanner(300, 60);
  EXPECT_TRUE(log.Contains("Destory Banner !"));
  EXPECT_THAT(sdk->journal.Take(),
              ElementsAre("DestroyExpressAd 4", "LoadExpressBanner s-bn 300x60"));
  EXPECT_EQ(layer.expressBannerAd(), 0);
}

TEST_F(BannerTest, FeedSizeAppliesToTheNextLoad) {
  DarvoSdk& layer = Started();
  // The size is static and is read when a load is made. Feed 8 is shown as it came, and the load
  // that follows its close uses 300x200.
  DarvoSdk::SetFeedSize(300, 200);
  sdk->feed_load->OnExpressAdLoad({8});
  Tick();
  layer.ShowFeed();
  layer.CloseFeed();
  EXPECT_THAT(sdk->journal.Take(), ElementsAre("ShowExpressAd 8", "DestroyExpressAd 8",
                                               "LoadNativeExpress s-fd 300x200"));
}

class LayerLifeTest : public EditionTest {};

// Made only creates the layer. Its first frame starts the SDK and the analytics, and the loads
// wait until the SDK reports success.
TEST_F(LayerLifeTest, StartLoadsEveryKindOnceInOrderAfterASuccessfulStart) {
  Made();
  Tick();
  EXPECT_THAT(sdk->journal.Take(), ElementsAre("Init", "StartAnalytics key channel"));
  sdk->init_done(true, "fine");
  Tick();
  EXPECT_TRUE(log.Contains("`````````````````初始化``````True-----fine"));
  EXPECT_THAT(sdk->journal.Take(),
              ElementsAre("LoadExpressInterstitial s-ia 320x0", "LoadRewardVideo s-rv",
                          "LoadFullScreenVideo s-fs0", "LoadFullScreenVideo s-fs1",
                          "LoadExpressBanner s-bn 320x50", "LoadNativeExpress s-fd 350x0"));
}

// The layer the game's boot scene makes starts the analytics SDK with the settings' key, which
// never reaches the log.
TEST_F(LayerLifeTest, TheGamesLayerStartsAnalyticsWithTheKeyOfTheSettings) {
  const std::string shipped = KelvoSettings::settings().edition_analytics_key;
  EXPECT_EQ(shipped, "5fd3a8c2e1b04b1f9c7e0a42");
  // Changed before the layer is made, so finding this value in the journal proves that the key is
  // read from the settings at start and is not fixed in the layer.
  KelvoSettings::settings().edition_analytics_key = "k-of-settings";
  content::MakeEditionAdLayer();
  Tick();
  sdk->init_done(true, "fine");
  Tick();
  EXPECT_THAT(sdk->journal.Take(),
              ::testing::Contains("StartAnalytics k-of-settings com.kelvo.bomsel"));
  for (const engine::LogEntry& entry : log.Entries())
    EXPECT_THAT(entry.message, ::testing::Not(::testing::HasSubstr("k-of-settings")));
}

TEST_F(LayerLifeTest, FailedStartLoadsNothing) {
  Made();
  Tick();
  OnOtherThread([this] { sdk->init_done(false, "no network"); });
  // Several frames, so that a load wrongly started after the failure would have time to appear in
  // the journal.
  Tick(3);
  EXPECT_TRUE(log.Contains("False-----no network"));
  EXPECT_THAT(sdk->journal.Take(), ElementsAre("Init", "StartAnalytics key channel"));
}

TEST_F(LayerLifeTest, SecondLayerDestroysItselfAndTheFirstKeepsItsAds) {
  DarvoSdk& first = Started();
  sdk->reward_load->OnAdLoad(6);
  Tick();
  DarvoSdk& second = Made();
  // The handle turns false once the object is destroyed. The reference from Made could not be used
  // for that check, as it would dangle.
  const engine::Handle<engine::GameObject> second_object = &second.gameObject();
  Tick(2);
  EXPECT_FALSE(second_object);
  EXPECT_EQ(DarvoSdk::Instance(), &first);
  EXPECT_EQ(first.rewardAd(), 6);
  EXPECT_THAT(sdk->journal.Take(), IsEmpty());
}

// Without a layer the link drops the callback instead of running it, so no reward is given for a
// video that was not shown.
TEST_F(LayerLifeTest, NoLayerMeansTheFrameworkDoorShowsNothing) {
  DarvoSdkLink link;
  bool ran = false;
  link.PlayVideo(engine::Callback<void()>::FromLambda([&ran] { ran = true; }), "x");
  link.ShowInterstitial();
  link.CloseBanner();
  Tick();
  EXPECT_FALSE(ran);
  EXPECT_EQ(DarvoSdk::Instance(), nullptr);
  EXPECT_THAT(sdk->journal.Take(), IsEmpty());
}

TEST_F(LayerLifeTest, TestAccountComesFromTheSettings) {
  DarvoSdk& layer = Made();
  layer.SetVerticalTestArgs();
  EXPECT_EQ(layer.AppID.size(), 7u);
  EXPECT_EQ(layer.RewardVideoID.size(), 9u);
  EXPECT_EQ(layer.NewInterstitialID, layer.FullScreenVideoID);
  // A copy, because the horizontal arguments overwrite the same field.
  const std::string vertical_reward = layer.RewardVideoID;
  layer.SetHorizontalTestArgs();
  EXPECT_NE(layer.RewardVideoID, vertical_reward);
  EXPECT_TRUE(log.Contains("SetVerticalTestArgs"));
  EXPECT_TRUE(log.Contains("SetHorizontalTestArgs"));
}

TEST_F(LayerLifeTest, DisposeAdsForgetsWhatItHoldsAndLeavesTheUnusedFieldsAsTheyWere) {
  DarvoSdk& layer = Started();
  EXPECT_EQ(layer.testFeedWidth, "350");
  EXPECT_EQ(layer.testFeedHeight, "0");
  sdk->reward_load->OnAdLoad(1);
  sdk->feed_load->OnExpressAdLoad({2});
  sdk->banner_load->OnExpressAdLoad({3});
  sdk->interstitial_load->OnExpressAdLoad({4});
  Tick();
  const Sdk::AdHandle slot0 = LoadFullScreen("s-fs0", false);
  const Sdk::AdHandle slot1 = LoadFullScreen("s-fs1", false);
  // The zeros checked after the disposal would prove nothing if these slots had never been filled.
  ASSERT_NE(layer.fullScreenVideoAd(), 0);
  ASSERT_NE(layer.newInterstitialAd(), 0);
  EXPECT_NE(slot0, slot1);
  // Values other than 0, so that a disposal that wrongly cleared these fields would be noticed.
  layer.bannerAd = 5;
  layer.feedAd = 6;
  layer.intersititialAd = 7;
  layer.expressSplashAd = 8;
  layer.mBannerAd = true;
  layer.mIntersititialAd = true;
  sdk->journal.Take();

  layer.DisposeAds();
  // Only the express ads need a destroy call, in the order feed, banner, interstitial. The
  // rewarded and full-screen handles are just set to 0.
  EXPECT_THAT(sdk->journal.Take(),
              ElementsAre("DestroyExpressAd 2", "DestroyExpressAd 3", "DestroyExpressAd 4"));
  for (const Sdk::AdHandle held :
       {layer.rewardAd(), layer.fullScreenVideoAd(), layer.newInterstitialAd(),
        layer.expressFeedAd(), layer.expressBannerAd(), layer.expressInterstitialAd()}) {
    EXPECT_EQ(held, 0);
  }
  EXPECT_FALSE(layer.mBannerAd);
  EXPECT_FALSE(layer.mIntersititialAd);
  // What no operation uses stays as it was.
  EXPECT_EQ(layer.bannerAd, 5);
  EXPECT_EQ(layer.feedAd, 6);
  EXPECT_EQ(layer.intersititialAd, 7);
  EXPECT_EQ(layer.expressSplashAd, 8);
  EXPECT_EQ(layer.testFeedWidth, "350");
  // The held ads were forgotten, so a show has none: nothing is loaded again either.
  layer.ShowBanner();
  EXPECT_TRUE(log.Contains("横幅无法显示，请先加载广告"));
  EXPECT_THAT(sdk->journal.Take(), IsEmpty());
}

class DesktopLayerTest : public EditionTest {
 protected:
  DesktopLayerTest() : EditionTest(engine::Platform::Desktop) {}
};

TEST_F(DesktopLayerTest, EveryStartLoadShowAndCloseReturnsAtOnce) {
  DarvoSdk& layer = Made();
  Tick(2);
  // Drops what the start logged, since the check below allows no entry at all.
  log.Clear();
  layer.LoadAds();
  layer.ShowInterstitial();
  layer.PlayVideo(engine::Callback<void()>::FromLambda([] {}));
  layer.ShowBanner();
  layer.CloseBanner();
  layer.ShowFeed();
  layer.CloseFeed();
  layer.PlayFullScreenVideo();
  layer.CloseExpressInterstitialAd();
  layer.LoadSplashAd();
  DarvoSdk::showToast("hi");
  Tick();
  // The journal has not been taken before, so this covers the start frames too: on the desktop not
  // even Init is called.
  EXPECT_THAT(sdk->journal.Take(), IsEmpty());
  EXPECT_THAT(log.Entries(), IsEmpty());
  // The ready table works everywhere.
  EXPECT_FALSE(layer.isAdReady(AdType::Feed, true));
  EXPECT_TRUE(layer.isAdReady(AdType::Feed));
}

}  // namespace
}  // namespace Kelvo::ADS::testing
