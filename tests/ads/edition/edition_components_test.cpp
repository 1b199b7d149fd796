/*
 * Tests the components that decide when the game asks for ads: a repeating interstitial timer and
 * a control that shows a feed or a banner when it becomes active. Both work through the ad layer,
 * so results are read from the fake SDK's journal. A tick is a tenth of a second of game time,
 * which turns tick counts into seconds.
 */
#include "ads/edition/edition_ad_components.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/objects/game_object.h"
#include "engine/time/time.h"
#include "tests/ads/edition/darvo_sdk_fixture.h"

namespace Kelvo::ADS::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class TimerTest : public EditionTest {
 protected:
  // The layer with slot 0 ready, so each interstitial request shows it.
  Sdk::AdHandle Ready() {
    Started();
    return LoadFullScreen("s-fs0", true);
  }
  // Counts the shows since the last call, because taking the journal empties it. Other lines, such
  // as loads, add nothing.
  int Shows() {
    int shows = 0;
    for (const std::string& line : sdk->journal.Take())
      shows += line.starts_with("ShowVideo");
    return shows;
  }
};

// The checks sit just before and just after 180 s, at 179.9 s and 180.1 s, so rounding in the
// summed frame times cannot decide the result. The video is never closed here, so slot 0 stays
// ready for the second show.
TEST_F(TimerTest, AnInterstitialEvery180SecondsOfGameTimePausedTimeNotCounting) {
  Ready();
  engine::GameObject::Create("MyAds")->AddComponent<MyAds>();
  Tick(1799);  // 179.9 s
  EXPECT_EQ(Shows(), 0);
  Tick(2);
  EXPECT_EQ(Shows(), 1);
  // Paused: the game's time stands still.
  engine::Time::setTimeScale(0);
  Tick(3000);
  EXPECT_EQ(Shows(), 0);
  engine::Time::setTimeScale(1);
  Tick(1800);
  EXPECT_EQ(Shows(), 1);
}

TEST_F(TimerTest, ALaterTimerDestroysItselfSoOneRunsAcrossSceneLoads) {
  Ready();
  MyAds* first = engine::GameObject::Create("MyAds")->AddComponent<MyAds>();
  first->_time = 10;
  for (int load = 0; load < 3; ++load) {
    // The scenes alternate Other, Test, Other, and the first timer has to survive every load.
    engine().scenes().LoadNow(load % 2 ? "Test" : "Other");
    Tick();
    MyAds* later = engine::GameObject::Create("MyAds")->AddComponent<MyAds>();
    later->_time = 10;
  }
  Tick(2);
  EXPECT_EQ(MyAds::Running(), first);
  // Discards the shows made so far, so the count below covers only the next 10 s.
  Shows();
  Tick(100);  // 10 s: one request, not four
  EXPECT_EQ(Shows(), 1);
}

TEST_F(TimerTest, NoLayerShowsNothing) {
  MyAds* timer = engine::GameObject::Create("MyAds")->AddComponent<MyAds>();
  timer->_time = 1;
  Tick(30);
  EXPECT_THAT(sdk->journal.Take(), IsEmpty());
  // After 3 s with a 1 s interval the timer is still below 1, so it starts over even when there is
  // no layer to show anything.
  EXPECT_EQ(timer->timer < 1, true);
}

class BannerControlTest : public EditionTest {
 protected:
  MyBannerControl* Control(bool big, bool first) {
    engine::GameObject* object = engine::GameObject::Create("MyBannerControl");
    // The object stays inactive until the flags are set, so the component does not start with
    // their default values.
    object->SetActive(false);
    auto* control = object->AddComponent<MyBannerControl>();
    control->isBigBanner = big;
    control->isFirstScene = first;
    object->SetActive(true);
    return control;
  }
};

// Continue closes the feed before it shows the banner. The close also requests a new feed, at the
// 300x200 this control has set, and as that request is unanswered the feed handle stays 0.
TEST_F(BannerControlTest, BigBannerShowsTheFeedAndContinueTradesItForTheBanner) {
  DarvoSdk& layer = Started();
  sdk->feed_load->OnExpressAdLoad({30});
  sdk->banner_load->OnExpressAdLoad({31});
  Tick();
  MyBannerControl* control = Control(true, true);
  Tick();
  EXPECT_THAT(sdk->journal.Take(), ElementsAre("ShowExpressAd 30"));
  control->OnContinueBtnClick();
  EXPECT_THAT(sdk->journal.Take(),
              ElementsAre("DestroyExpressAd 30", "LoadNativeExpress s-fd 300x200",
                          "SetSlideInterval 31 30000", "ShowExpressAd 31"));
  EXPECT_FALSE(control->gameObject().activeSelf());
  EXPECT_EQ(layer.expressFeedAd(), 0);
}

TEST_F(BannerControlTest, PlainControlShowsTheBanner) {
  Started();
  sdk->banner_load->OnExpressAdLoad({12});
  Tick();
  Control(false, false);
  Tick();
  EXPECT_THAT(sdk->journal.Take(), ElementsAre("SetSlideInterval 12 30000", "ShowExpressAd 12"));
  // With both flags off the feed width keeps its default of 350.
  EXPECT_EQ(DarvoSdk::feedSize().x, 350);
}

class DesktopBannerControlTest : public BannerControlTest {
 protected:
  // Set in the constructor, which runs before SetUp.
  DesktopBannerControlTest() { options.platform = engine::Platform::Desktop; }
};

TEST_F(DesktopBannerControlTest, ContinueOnlyHidesTheControl) {
  Made();
  Tick();
  MyBannerControl* control = Control(true, false);
  Tick();
  control->OnContinueBtnClick();
  EXPECT_FALSE(control->gameObject().activeSelf());
  EXPECT_THAT(sdk->journal.Take(), IsEmpty());
}

}  // namespace
}  // namespace Kelvo::ADS::testing
