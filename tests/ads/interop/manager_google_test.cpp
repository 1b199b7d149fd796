// The ads wrapper: the pacing of interstitials, the closes it posts so no waiting caller is left
// hanging, the rewarded callbacks, the ads switch and its preference, its start, and its events,
// which are the facade's.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

#include "ads/interop/manager_google.h"
#include "ads/mediation/ads_manager.h"
#include "engine/io/preferences.h"
#include "framework/settings/kelvo_settings.h"
#include "framework/startup/awake_static.h"
#include "tests/ads/interop/wrapper_fixture.h"

namespace Kelvo::ADS {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Every test starts from what WrapperTest sets up: a JournalingManager installed as the facade's
// manager, the wrapper's debug log on, and five facade events noted with the frame they came in.
// The manager refuses each show until a test sets `shows`. It raises no events itself, so a test
// that needs a shown or closed ad calls the facade for it.
class ManagerGoogleTest : public testing::WrapperTest {};

// A row gives the state before one request, then what the request must answer and leave behind. In
// the rows below, an answer of false goes with a posted close and an answer of true goes with
// none.
struct PacingCase {
  const char* name;
  bool ads_on;
  bool already_shown;
  bool force;
  // RunUntil reaches this time in frames of at most 0.1 s, so work scheduled in between runs as it
  // would in play.
  double at;           // game time of the request
  bool manager_shows;  // what the facade's manager answers
  bool answer;
  bool asks_manager;
  const char* log;  // a line the request writes (empty: none checked)
  bool closed_next_frame;
};

// With the last interstitial at 0, the rows at 10 and 30 lie on either side of the delay. At 10
// the request is refused before the manager is asked, unless it is forced; at 30 it reaches the
// manager, whose answer decides.
const PacingCase kPacing[] = {
    {"ads off", false, false, false, 40, true, false, false, "", true},
    {"one already shown", true, true, false, 40, true, true, false, "", false},
    {"too early", true, false, false, 10, true, false, false,
     "It not time to show interstitial, now=10 last=0", true},
    {"delay passed, shown", true, false, false, 30, true, true, true, "Try Show interstitial",
     false},
    {"delay passed, no fill", true, false, false, 30, false, false, true, "Interstitial No Fill",
     true},
    {"forced before the delay", true, false, true, 10, true, true, true, "Try Show interstitial",
     false},
};

TEST_F(ManagerGoogleTest, PacedInterstitialRequests) {
  for (const PacingCase& c : kPacing) {
    SCOPED_TRACE(c.name);
    // The framework has already run SetUp for the first row, so each pass takes the fixture down
    // and sets it up again by hand. The SetUp of the last pass is matched by the framework's own
    // TearDown.
    TearDown();
    engine::ResetGameStatics();
    // This has to come before SetUp, which hands `manager` to the facade. Replaced later, the
    // facade would go on asking the old journal. The event list is emptied here too, because SetUp
    // only subscribes and does not clear it.
    manager = std::make_shared<testing::JournalingManager>();
    events.clear();
    SetUp();
    // Initialisation comes before the two fields below are written by hand, so nothing it sets can
    // replace the row's values.
    ManagerGoogle::EnsureInitialised();
    ManagerGoogle::ads_enabled = c.ads_on;
    AdsInterop::interstitial_shown = c.already_shown;
    manager->shows = c.manager_shows;
    RunUntil(c.at);
    // The frames run so far may have logged; clearing here leaves the lines that the request
    // itself writes.
    log.Clear();
    const int64_t frame = engine::Time::frameCount();
    EXPECT_EQ(ManagerGoogle::ShowInterstitial(false, c.force), c.answer);
    EXPECT_EQ(manager->calls.size() == 1, c.asks_manager);
    if (*c.log) {
      EXPECT_TRUE(log.Contains(Debug(c.log))) << c.log;
    }
    if (!c.ads_on) {
      EXPECT_FALSE(log.Contains("interstitial")) << "ads off writes nothing";
    }
    // A request while an interstitial is up answers true, yet it is logged as one error and does
    // not reach the manager.
    if (c.already_shown) {
      EXPECT_EQ(log.Entries(engine::LogLevel::Error).size(), 1u);
    }
    Tick();
    // The whole list is compared, so a close in the same frame, which would read "@0", or a second
    // one would fail as well.
    EXPECT_EQ(EventsSince(frame), c.closed_next_frame
                                      ? std::vector<std::string>{"InterstitialClosed @1"}
                                      : std::vector<std::string>{});
  }
}

// InterstitialClosed stamps the pacing time when an InterstitialShown came before it. A close
// posted for a refused request must not, or each refusal would start the delay again.
TEST_F(ManagerGoogleTest, OnlyACloseAfterARealShowMovesThePacing) {
  manager->shows = true;
  RunUntil(30);
  ASSERT_TRUE(ManagerGoogle::ShowInterstitial(false, false));
  AdsInterop::InterstitialShown();
  RunUntil(35);
  AdsInterop::InterstitialClosed();
  EXPECT_DOUBLE_EQ(ManagerGoogle::last_interstitial_time, 35);
  // The last close is at 35 and the game time is still 35, so none of the delay has gone by.
  EXPECT_FALSE(ManagerGoogle::IsInterDelayPassed());

  // A close posted after a refused request finds no interstitial shown and leaves the time.
  manager->shows = false;
  // 35 s have passed since the close at 35, and 30 s from 0 was enough above. The refusal
  // therefore comes from the manager having no ad, not from the pacing.
  RunUntil(70);
  EXPECT_FALSE(ManagerGoogle::ShowInterstitial(false, false));
  // The close is posted for the next frame; two frames make sure it has arrived before the time is
  // checked again.
  Tick(2);
  EXPECT_DOUBLE_EQ(ManagerGoogle::last_interstitial_time, 35);

  // These two move the pacing without any ad: the first lets the next request through at once, the
  // second makes it wait again.
  ManagerGoogle::SetInterDelayDone();
  EXPECT_TRUE(ManagerGoogle::IsInterDelayPassed());
  ManagerGoogle::ResetLastInterstitialTime();
  EXPECT_FALSE(ManagerGoogle::IsInterDelayPassed());
  EXPECT_TRUE(log.Contains(Debug("Clear delay for next show Interstitial")));
  EXPECT_TRUE(log.Contains(Debug("Set delay for next show Interstitial")));
}

// The delays' setters take what the settings record may hold, from none to a day; a negative or
// a huge delay would pace nothing or show no ad again.
TEST_F(ManagerGoogleTest, TheDelaysSettersRefuseADelayOutOfRangeWithOneLine) {
  // Both ends of the range, 0 and 86400, are taken, and 86401 is just past it. NaN needs its own
  // row because it compares false with everything, so a test for "below 0 or above the limit"
  // would let it through.
  const struct {
    float seconds;
    bool taken;
  } cases[] = {
      {45, true},
      {0, true},
      {86400, true},
      {-1, false},
      {86401, false},
      {9.2233720e18f, false},
      {std::numeric_limits<float>::quiet_NaN(), false},
  };
  KelvoSettingsData& settings = KelvoSettings::settings();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.seconds);
    // The two delays start from different values, 30 and 2, so that "it stays 30" and "it stays 2"
    // tell which setter wrote the line. They are set again for each case, since a taken value
    // would otherwise carry over.
    settings.ads_interstitial_delay = 30;
    settings.ads_rewarded_vidoe_delay = 2;
    log.Clear();
    ManagerGoogle::SetInterstitialInterval(c.seconds);
    ManagerGoogle::UpdateRewardedTime(c.seconds);
    EXPECT_EQ(settings.ads_interstitial_delay, c.taken ? c.seconds : 30);
    EXPECT_EQ(settings.ads_rewarded_vidoe_delay, c.taken ? c.seconds : 2);
    // Both setters are called with the same value, so a refused one gives two error lines, one
    // from each.
    EXPECT_EQ(log.Entries(engine::LogLevel::Error).size(), c.taken ? 0u : 2u);
    if (!c.taken) {
      EXPECT_TRUE(log.Contains("ManagerGoogle: SetInterstitialInterval("));
      EXPECT_TRUE(log.Contains(") is refused: a delay runs from 0 to 86400 seconds; it stays 30"));
      EXPECT_TRUE(log.Contains(") is refused: a delay runs from 0 to 86400 seconds; it stays 2"));
    }
  }
}

// The success runs inside RewardedCompleted itself, while the failure waits for a frame after
// RewardedClosed. A completion uses up the pending pair, so the close after it must not bring the
// failure.
TEST_F(ManagerGoogleTest, ARewardedVideoRunsSuccessAtCompletionAndFailureAfterAnEarlyClose) {
  manager->shows = true;
  std::vector<std::string> ran;
  auto note = [&ran](const char* what) {
    // `ran` is captured by reference, so an action must not run after the test's body has ended.
    // `what` is copied and points to a literal.
    return ManagerGoogle::Action::FromLambda([&ran, what] { ran.push_back(what); });
  };

  ASSERT_TRUE(ManagerGoogle::TryShowRewardedVideoAd(note("success"), note("fail"), false, false));
  AdsInterop::RewardedShown();
  AdsInterop::RewardedCompleted();
  EXPECT_THAT(ran, ElementsAre("success"));
  AdsInterop::RewardedClosed();
  // These frames give a failure posted by the close the time to show up, if there were one.
  Tick(2);
  EXPECT_THAT(ran, ElementsAre("success"));
  // A later completion finds nothing pending.
  AdsInterop::RewardedCompleted();
  EXPECT_THAT(ran, ElementsAre("success"));

  ran.clear();
  ASSERT_TRUE(ManagerGoogle::TryShowRewardedVideoAd(note("success"), note("fail"), false, false));
  AdsInterop::RewardedShown();
  // Closed with no completion: nothing has run by the time the call returns, and the failure comes
  // one frame later.
  AdsInterop::RewardedClosed();
  EXPECT_THAT(ran, IsEmpty());
  Tick();
  EXPECT_THAT(ran, ElementsAre("fail"));
}

// The manager refuses by default here. The caller learns of it from the answer false and from the
// close one frame later, not from its failure action.
TEST_F(ManagerGoogleTest, ARewardedRequestThatShowsNothingPostsItsClose) {
  std::vector<std::string> ran;
  const int64_t frame = engine::Time::frameCount();
  EXPECT_FALSE(ManagerGoogle::TryShowRewardedVideoAd(
      ManagerGoogle::Action::FromLambda([&ran] { ran.push_back("success"); }),
      ManagerGoogle::Action::FromLambda([&ran] { ran.push_back("fail"); }), false, false));
  Tick(2);
  EXPECT_THAT(EventsSince(frame), ElementsAre("RewardedClosed @1"));
  EXPECT_THAT(ran, IsEmpty()) << "the given callbacks are not kept";
  EXPECT_TRUE(log.Contains(Debug("Rewarded No Fill")));
}

// Unlike a plain rewarded request, this one runs the failure action before it returns. The closes
// still wait for the next frame and come in the order in which the two types were asked. The
// interstitial is asked for here although hardly any game time has passed, so the delay does not
// hold it back.
TEST_F(ManagerGoogleTest, RewardedElseInterstitialWithNeitherFailsAtOnceAndPostsBothCloses) {
  int failed = 0;
  const int64_t frame = engine::Time::frameCount();
  EXPECT_FALSE(ManagerGoogle::ShowRewardedElseInterAd(
      {}, ManagerGoogle::Action::FromLambda([&failed] { ++failed; })));
  EXPECT_EQ(failed, 1);
  Tick();
  EXPECT_THAT(EventsSince(frame), ElementsAre("RewardedClosed @1", "InterstitialClosed @1"));
  EXPECT_THAT(manager->calls, ElementsAre("ShowAd Rewarded", "ShowAd Interstitial"));
}

// The success action belongs to one interstitial. The first close runs it and drops it, so the
// second close leaves the count at 1.
TEST_F(ManagerGoogleTest, RewardedElseInterstitialRunsSuccessAtTheFirstInterstitialCloseOnly) {
  int succeeded = 0;
  const auto success = ManagerGoogle::Action::FromLambda([&succeeded] { ++succeeded; });
  manager->shows = true;
  manager->only = AdType::Interstitial;  // no video, an interstitial
  EXPECT_TRUE(ManagerGoogle::ShowRewardedElseInterAd(success, {}));
  EXPECT_THAT(manager->calls, ElementsAre("ShowAd Rewarded", "ShowAd Interstitial"));
  AdsInterop::InterstitialShown();
  AdsInterop::InterstitialClosed();
  AdsInterop::InterstitialClosed();
  EXPECT_EQ(succeeded, 1);

  // One already up: the success waits for its close; nothing else is asked.
  manager->calls.clear();
  // This interstitial was raised on the facade and not by the request. The request answers true
  // all the same and ties its success to the close of the ad that is already up.
  AdsInterop::InterstitialShown();
  EXPECT_TRUE(ManagerGoogle::ShowRewardedElseInterAd(success, {}));
  EXPECT_THAT(manager->calls, IsEmpty());
  AdsInterop::InterstitialClosed();
  EXPECT_EQ(succeeded, 2);
}

// The preference holds the opposite of the switch: on is stored as 0 and off as 1. The value can
// be read back at once, and by the end of the next frame exactly one save has been made.
TEST_F(ManagerGoogleTest, TheSwitchOperationsActOnTheValueTheirNamesGive) {
  struct Step {
    void (*act)();
    bool on;
    int stored;
  };
  // Off and on alternate, so each step is a real change from the one before it.
  const Step steps[] = {
      {&ManagerGoogle::DisableAdmob, false, 1},
      {&ManagerGoogle::EnableAdmob, true, 0},
      {[] { ManagerGoogle::SetAdsEnabled(false); }, false, 1},
      {[] { ManagerGoogle::SetAdsEnabled(true); }, true, 0},
  };
  for (const Step& step : steps) {
    const int saves = engine().preferences().save_count();
    step.act();
    EXPECT_EQ(ManagerGoogle::IsAdmobEnabled(), step.on);
    // The default of -1 tells a missing key from a stored 0.
    EXPECT_EQ(engine::Preferences::Current().GetInt("AdmobDisabled", -1), step.stored);
    Tick();
    EXPECT_EQ(engine().preferences().save_count(), saves + 1);
  }
  EXPECT_TRUE(log.Contains(Debug("Ads enable changed to False")));
}

struct StoredSwitchCase {
  engine::Platform platform;
  int stored;  // -1: no key
  bool on;
};

// The platform is chosen when WrapperTest is constructed, so it has to come from the parameter in
// the constructor and cannot be changed in the test's body.
class StoredSwitch : public testing::WrapperTest,
                     public ::testing::WithParamInterface<StoredSwitchCase> {
 protected:
  StoredSwitch() : WrapperTest(GetParam().platform) {}
};

TEST_P(StoredSwitch, IsReadOnPhonesAndInTheEditorOnly) {
  // The key is written after SetUp, so the wrapper must not read the preference before it is first
  // asked.
  if (GetParam().stored >= 0)
    engine::Preferences::Current().SetInt("AdmobDisabled", GetParam().stored);
  EXPECT_EQ(ManagerGoogle::IsAdmobEnabled(), GetParam().on);
}

// On Android a stored 7 switches the ads off just as 1 does, and a missing key leaves them on. On
// the desktop a stored 1 is ignored.
INSTANTIATE_TEST_SUITE_P(Platforms, StoredSwitch,
                         ::testing::Values(StoredSwitchCase{engine::Platform::Android, -1, true},
                                           StoredSwitchCase{engine::Platform::Android, 0, true},
                                           StoredSwitchCase{engine::Platform::Android, 1, false},
                                           StoredSwitchCase{engine::Platform::Android, 7, false},
                                           StoredSwitchCase{engine::Platform::Editor, 1, false},
                                           StoredSwitchCase{engine::Platform::Desktop, 1, true}));

TEST_F(ManagerGoogleTest, InitWaitsForAManagerThenStartsItOnceWithTheSwitch) {
  // This drops the facade's pointer only; the fixture's own keeps the journal alive, so it can be
  // installed again below.
  AdsInterop::manager.reset();
  ManagerGoogle::StaticAwake();
  Tick(30, 0.1);  // 3 s of real time: the first try at 0.5 s, again every second
  EXPECT_THAT(manager->calls, IsEmpty());
  AdsInterop::manager = manager;
  // The tries at 0.5, 1.5 and 2.5 s found no manager. These 12 frames run from 3 s to 4.2 s and so
  // take in the try at 3.5 s, which starts it. The 3 s after that show that the tries have
  // stopped.
  Tick(12, 0.1);
  EXPECT_THAT(manager->calls, ElementsAre("InitAds on"));
  Tick(30, 0.1);
  EXPECT_THAT(manager->calls, ElementsAre("InitAds on"));
  EXPECT_TRUE(log.Contains(Debug("Initializing")));
}

// A manager is installed all this time and 3 s go by, well past the first try at 0.5 s. An empty
// journal therefore means that no start was scheduled before the hook threw.
TEST_F(ManagerGoogleTest, WithStartUpHooksOffTheHookStartsNothing) {
  KelvoSettings::settings().static_awake_initialization = false;
  EXPECT_THROW(ManagerGoogle::StaticAwake(), AwakeStatic::SkipAwakeStatic);
  Tick(30, 0.1);
  EXPECT_THAT(manager->calls, IsEmpty());
}

TEST_F(ManagerGoogleTest, ReadinessComesFromTheManagerOrElseFromTheNetworksReports) {
  manager->loaded = true;
  EXPECT_TRUE(ManagerGoogle::IsInterstitialReady());
  // Without a manager the answer comes from what the networks have reported, and with no report it
  // is false.
  AdsInterop::manager.reset();
  EXPECT_FALSE(ManagerGoogle::IsInterstitialReady());
  ManagerGoogle::EnsureInitialised();
  AdsInterop::SetStatus(AdType::Interstitial, "AdMob", true);
  // One ready network is enough: the type stays ready while AdMob is, whatever Kidoz says. Reports
  // are kept by type, so the rewarded answer is not touched.
  AdsInterop::SetStatus(AdType::Interstitial, "Kidoz", false);
  EXPECT_TRUE(ManagerGoogle::IsInterstitialReady());
  EXPECT_FALSE(ManagerGoogle::IsRewardedReady());
  AdsInterop::SetStatus(AdType::Interstitial, "AdMob", false);
  EXPECT_FALSE(ManagerGoogle::IsInterstitialReady());
}

// With no lifecycle set, the calls write one line each and the getters fall back to fixed values:
// the 320x50 banner, the bottom centre and a zero size. The manager is not asked for anything.
TEST_F(ManagerGoogleTest, BannerCallsWithoutALifecycleOnlyLog) {
  ManagerGoogle::ShowSmallBanner(false, AdPosition::Top_Centered);
  ManagerGoogle::HideNativeBanner(true);
  EXPECT_EQ(log.Count(Debug("Small Banner Lifecycle not found")), 1);
  EXPECT_EQ(log.Count(Debug("Native Banner Lifecycle not found")), 1);
  EXPECT_EQ(ManagerGoogle::GetAdSize(), AdSize::Standard_banner_320x50);
  EXPECT_EQ(ManagerGoogle::GetNativeSize(), AdSize::Standard_banner_320x50);
  EXPECT_EQ(ManagerGoogle::GetNativePos(), AdPosition::Bottom_Centered);
  EXPECT_EQ(ManagerGoogle::GetBannerSizeInPX(), engine::Vector2{});
  EXPECT_THAT(manager->calls, IsEmpty());
}

TEST_F(ManagerGoogleTest, TheWrappersEventsAreTheFacadesSoNothingIsHeardTwice) {
  struct SameEvent {
    const char* name;
    // Held as const and still open to `+=` and `-=`: subscribing through it changes the facade's
    // event and not the wrapper's object.
    const ForwardedEvent<AdsEvent<void()>>& wrapper;
    AdsEvent<void()>& facade;
    void (*raise)();
  };
  const SameEvent events[] = {
      {"InterstitialShown", ManagerGoogle::OnInterstitialShown, AdsInterop::OnInterstitialShown,
       &AdsInterop::InterstitialShown},
      {"InterstitialClosed", ManagerGoogle::OnInterstitialClosed, AdsInterop::OnInterstitialClosed,
       &AdsInterop::InterstitialClosed},
      {"RewardedShown", ManagerGoogle::OnRewardedShown, AdsInterop::OnRewardedShown,
       &AdsInterop::RewardedShown},
      {"RewardedClosed", ManagerGoogle::OnRewardedClosed, AdsInterop::OnRewardedClosed,
       &AdsInterop::RewardedClosed},
      {"RewardedComplete", ManagerGoogle::OnRewardedComplete, AdsInterop::OnRewardedCompleted,
       &AdsInterop::RewardedCompleted},
  };
  for (const SameEvent& event : events) {
    SCOPED_TRACE(event.name);
    int heard = 0;
    // Kept in a variable because removal and Contains must be given the same callback that was
    // added. A second FromLambda would be another subscriber.
    const auto hear = engine::Callback<void()>::FromLambda([&heard] { ++heard; });
    event.wrapper += hear;
    event.facade += hear;  // the same subscriber under the facade's name
    event.raise();
    EXPECT_EQ(heard, 1);
    // Adding it under both names left one entry, so one removal is enough. A second entry would be
    // heard at the next raise.
    event.wrapper -= hear;  // leaves the facade's event
    event.raise();
    EXPECT_EQ(heard, 1);
    EXPECT_FALSE(event.facade.Contains(hear));
  }

  // This event carries the new value, so it does not fit the table above. The switch back to true
  // comes after the removal and must not be heard.
  std::vector<bool> switched;
  const auto hear = engine::Callback<void(bool)>::FromLambda(
      [&switched](bool enabled) { switched.push_back(enabled); });
  ManagerGoogle::OnAdsEnabled += hear;
  AdsInterop::OnAdsEnabled += hear;
  AdsInterop::EnableAds(false);
  ManagerGoogle::OnAdsEnabled -= hear;
  AdsInterop::EnableAds(true);
  EXPECT_THAT(switched, ElementsAre(false));
}

TEST_F(ManagerGoogleTest, AStrayCloseOrAnAdTypeOutOfRangeAnswersNothingAndBreaksNothing) {
  const AdType stray = static_cast<AdType>(42);
  // Closes for ads that were never shown: no pacing moves, no callback runs, nothing is left.
  AdsInterop::InterstitialClosed();
  AdsInterop::RewardedCompleted();
  AdsInterop::RewardedClosed();
  Tick(2);
  EXPECT_DOUBLE_EQ(ManagerGoogle::last_interstitial_time, 0);
  EXPECT_DOUBLE_EQ(ManagerGoogle::last_rewarded_time, 0);
  EXPECT_FALSE(AdsInterop::interstitial_shown);

  // With the manager gone, GetSrcReady answers from the reports, which is where an unknown type
  // could go astray. It is false before any report and true after one.
  AdsInterop::manager.reset();
  EXPECT_FALSE(ManagerGoogle::GetSrcReady(stray));
  AdsInterop::SetStatus(stray, "AdMob", true);
  EXPECT_TRUE(ManagerGoogle::GetSrcReady(stray)) << "kept under its own number";

  Core::AdsManager ads;
  EXPECT_FALSE(ads.ShowAd(stray));
  EXPECT_FALSE(ads.HideAd(stray));
  EXPECT_TRUE(ads.GetStatus(stray).empty());
  // Filled beforehand, so the check shows that both texts are emptied and not just left alone.
  std::string label = "x", mediation = "y";
  ads.GetLastInfo(stray, label, mediation);
  EXPECT_EQ(label, "");
  EXPECT_EQ(mediation, "");
}

}  // namespace
}  // namespace Kelvo::ADS
