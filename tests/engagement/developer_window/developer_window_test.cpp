// The hidden developer window: the tap series that opens it, the access code, every control of
// the window, the provider rows and the way back to the scene it replaced.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "ads/mediation/ads_settings.h"
#include "engagement/developer_window/hidden_window.h"
#include "engine/device.h"
#include "engine/platform.h"
#include "engine/ui/selectable.h"
#include "framework/ads_interop/ads_interop.h"
#include "framework/audio/audio_controller.h"
#include "framework/settings/kelvo_settings.h"
#include "tests/engagement/developer_window/developer_window_fixture.h"

namespace Kelvo::EngagementTests {
namespace {

using ADS::AdStatus;
using ADS::AdType;
using Window = HiddenInformation::HiddenWindow;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

// One tap series and its outcome. The first tap is implied, so seven gaps make eight taps;
// `counted` is compared just for a series that leaves the window shut.
struct SeriesCase {
  friend void PrintTo(const SeriesCase& c, std::ostream* os) { *os << c.name; }
  const char* name;
  // Seconds of game time before each tap after the first.
  std::vector<double> gaps;
  bool opens;
  int counted;  // taps counted after the series
};

class SeriesTest : public DeveloperWindowTest, public ::testing::WithParamInterface<SeriesCase> {};

TEST_P(SeriesTest, EightTapsWithinEightSecondsOfTheFirstOpenTheAccessWindow) {
  Begin();
  auto* corner = engine::GameObject::Find("HiddenInfoCorner")->GetComponent<HiddenInformation>();
  Tap("HiddenInfoCorner");
  for (double gap : GetParam().gaps) {
    // Tap() itself runs two frames, so they are taken off to keep the spacing between taps equal
    // to the gap: 1 s is 60 frames, 58 here and 2 in Tap(). Adding 0.5 rounds to the nearest
    // frame, since the division may land just under a whole number.
    Tick(static_cast<int>(gap / kFrame + 0.5) - 2, kFrame);
    Tap("HiddenInfoCorner");
  }
  Tick(2, kFrame);
  EXPECT_EQ(Active("AccessWindow"), GetParam().opens);
  EXPECT_EQ(ActiveScene(), GetParam().opens ? "HiddenInfo" : "Test");
  // The counter is read just when the window stayed shut: opening replaces the scene "Test" that
  // holds the corner, and `corner` is a plain pointer taken before the taps.
  if (!GetParam().opens) {
    EXPECT_EQ(corner->clicksInRow, GetParam().counted);
  }
}

// The gaps place the last tap around the 8 s limit. Six gaps of 1 s and one of 1.9 s put the
// eighth tap at 7.9 s, which opens; with 2.5 s it comes at 8.5 s, after the clear, and counts as
// tap one of a new series. Seven taps within 3 s stay counted as 7.
INSTANTIATE_TEST_SUITE_P(
    Taps, SeriesTest,
    ::testing::Values(SeriesCase{"EightQuickOnes", {1, 1, 1, 1, 1, 1, 1}, true, 0},
                      SeriesCase{"TheEighthJustInTime", {1, 1, 1, 1, 1, 1, 1.9}, true, 0},
                      // The clear 8 s after the first tap starts the count again.
                      SeriesCase{
                          "SevenThenAPausePastEightSeconds", {1, 1, 1, 1, 1, 1, 2.5}, false, 1},
                      SeriesCase{"SevenOnly", {0.5, 0.5, 0.5, 0.5, 0.5, 0.5}, false, 7}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DeveloperWindowTest, TheAccessWindowReplacesTheSceneAndHidesTheBannersNextShow) {
  Begin();
  Open();
  EXPECT_EQ(ActiveScene(), "HiddenInfo");
  // The old scene is gone, not merely covered, so pointers into it must not be used after Open().
  EXPECT_EQ(engine().scenes().GetSceneByName("Test"), nullptr);
  EXPECT_TRUE(Active("PinInput"));
  EXPECT_TRUE(Active("Enter"));
  EXPECT_TRUE(Active("Cancel"));
  // The fake writes "hidden" for a visibility of false and adds " sized" when a size is given, so
  // this text means hidden, no position chosen, size left alone. ElementsAre also demands that the
  // override comes exactly once for each banner.
  EXPECT_THAT(ads->small.overrides, ElementsAre("hidden Undefined"));
  EXPECT_THAT(ads->native.overrides, ElementsAre("hidden Undefined"));
  // Digits only, shown masked.
  Enter("12a3");
  // Three stars for four typed characters: the letter is dropped before masking, leaving 123.
  EXPECT_EQ(engine::GameObject::Find("PinInput")->GetComponent<engine::InputField>()->Shown(),
            "***");
}

// One attempt at the access code: what the settings hold, what is typed and which of the two ways
// hands it over.
struct CodeCase {
  friend void PrintTo(const CodeCase& c, std::ostream* os) { *os << c.name; }
  const char* name;
  std::string setting;  // empty: the shipped one
  std::string typed;
  // How the code is handed over: "end" of the edit, or the "Enter" button.
  std::string by;
  bool opens;
};

class CodeTest : public DeveloperWindowTest, public ::testing::WithParamInterface<CodeCase> {};

TEST_P(CodeTest, OnlyTheCodeOfTheSettingsOpensTheWindowAndItIsNeverLogged) {
  Begin();
  // Set after the corner is made and before the taps, so the cases with another setting also
  // require that a code changed this late is the one that counts.
  if (!GetParam().setting.empty())
    KelvoSettings::settings().hidden_information_pass = GetParam().setting;
  Open();
  auto* field = engine::GameObject::Find("PinInput")->GetComponent<engine::InputField>();
  if (GetParam().by == "end") {
    Enter(GetParam().typed);
  } else {
    // Assigning the text does not go through the field's own Enter(), so the button has to read
    // the field by itself.
    field->text = GetParam().typed;
    Tap("Enter");
  }
  Tick(5, kFrame);
  EXPECT_EQ(Active("HiddenPanel"), GetParam().opens);
  // A wrong code leaves the access window as it was, with no message.
  EXPECT_EQ(Active("AccessWindow"), !GetParam().opens);
  EXPECT_THAT(Messages(engine::LogLevel::Error), IsEmpty());
  // The whole log is searched for the code in force. For the typed "93581" this would catch the
  // attempt being logged too, as it contains "9358".
  for (const engine::LogEntry& entry : log.Entries())
    EXPECT_THAT(entry.message, Not(HasSubstr(KelvoSettings::settings().hidden_information_pass)));
}

// "93581" begins with the right code, so a comparison of the beginning alone would let it in. The
// last case shows that a code in the settings replaces the shipped one instead of being accepted
// beside it.
INSTANTIATE_TEST_SUITE_P(
    Codes, CodeTest,
    ::testing::Values(CodeCase{"ShippedCode", "", "9358", "end", true},
                      CodeCase{"ShippedCodeByButton", "", "9358", "button", true},
                      CodeCase{"WrongCode", "", "9357", "end", false},
                      CodeCase{"LongerCode", "", "93581", "button", false},
                      CodeCase{"OtherSetting", "2468", "2468", "end", true},
                      CodeCase{"ShippedCodeUnderOtherSetting", "2468", "9358", "end", false}),
    [](const auto& info) { return std::string(info.param.name); });

// An empty setting has to mean shut, not "no code needed": typing nothing would equal it in a
// plain comparison.
TEST_F(DeveloperWindowTest, WithoutACodeInTheSettingsNoEntryOpensTheWindowAndTheRunIsToldOnce) {
  // Passed to Begin() because the warning is given when the corner is made; a change after Begin()
  // would come too late for it.
  Begin([] { KelvoSettings::settings().hidden_information_pass = ""; });
  const std::string told =
      "HiddenInformation: the settings give no access code (hidden_information_pass); the "
      "developer window stays shut";
  EXPECT_THAT(Messages(engine::LogLevel::Warning), ElementsAre(told));
  // Another corner of the same run (the menu made again) says nothing more.
  engine::GameObject* again =
      content::kit::Rect("SecondCorner", *engine::GameObject::Find("TestCanvas"),
                         {.anchor = {1, 0}, .position = {-90, 70}, .size = {180, 140}});
  // The second corner meets the same empty setting. The warning list is compared again at the end,
  // so a repeat from this corner or from the attempts below would fail there.
  again->AddComponent<HiddenInformation>();
  Tick(1, kFrame);
  Open();
  auto* field = engine::GameObject::Find("PinInput")->GetComponent<engine::InputField>();
  // The empty text is the case that matches the empty setting. All three are handed over both
  // ways, by the end of the edit and by the button, and the access window has to survive them for
  // the next round.
  for (const std::string typed : {"", "9358", "0000"}) {
    SCOPED_TRACE("\"" + typed + "\"");
    Enter(typed);
    field->text = typed;
    Tap("Enter");
    Tick(5, kFrame);
    EXPECT_FALSE(Active("HiddenPanel"));
    EXPECT_TRUE(Active("AccessWindow"));
  }
  EXPECT_THAT(Messages(engine::LogLevel::Warning), ElementsAre(told));
  EXPECT_THAT(Messages(engine::LogLevel::Error), IsEmpty());
}

TEST_F(DeveloperWindowTest, CancelGoesBackToTheSceneItReplaced) {
  Begin();
  Open();
  Tap("Cancel");
  // Two seconds of game time for the way back, as the old scene has to be loaded anew.
  Tick(120, kFrame);
  EXPECT_EQ(ActiveScene(), "Test");
  // The full list of wrapper calls for the run: hiding the banners goes through their lifecycles
  // and does not show here, and leaving restarts the interstitial pacing once.
  EXPECT_THAT(ads->calls, ElementsAre("ResetLastInterstitialTime"));
}

TEST_F(DeveloperWindowTest, TheWindowShowsVersionsAndSavedNotificationsAndLiftsTheOverride) {
  Begin();
  // Must be set before the window opens, since the info text takes in the plug-in's answer while
  // it is built.
  plugin->results["getAllSavedNotificationsString"] = "Tomorrow 18:00 Bomsel";
  OpenWindow();
  const std::string info = engine::GameObject::Find("InfoText")->GetComponent<engine::Text>()->text;
  EXPECT_EQ(info,
            "Game v: <b>1.2.3</b>\ncom.kelvo.bomsel\nEngine v: <b>1.2.3</b> Framework v: "
            "<b>5.2.6</b>\nTomorrow 18:00 Bomsel");
  // The first override comes with the access window, the second with the developer window.
  // "lifted" is the fake's word for a visibility without a value, which hands the choice back
  // rather than forcing the banner to show.
  EXPECT_THAT(ads->small.overrides, ElementsAre("hidden Undefined", "lifted Undefined"));
  EXPECT_EQ(engine::GameObject::Find("AdsEnabledInfo")->GetComponent<engine::Text>()->text,
            "ADS: True");
  EXPECT_EQ(engine::GameObject::Find("LastAdInfo")->GetComponent<engine::Text>()->text,
            "Last Interstitial information not found");
  EXPECT_EQ(engine::GameObject::Find("LastRewardedInfo")->GetComponent<engine::Text>()->text,
            "Last Rewarded: Unknown()");
}

// Controls tapped in order and the complete list of wrapper calls they must cause.
struct ControlCase {
  friend void PrintTo(const ControlCase& c, std::ostream* os) { *os << c.name; }
  const char* name;
  std::vector<std::string> taps;
  std::vector<std::string> calls;
};

class ControlTest : public DeveloperWindowTest,
                    public ::testing::WithParamInterface<ControlCase> {};

TEST_P(ControlTest, EachAdControlAsksTheWrapperForItsOwnCall) {
  Begin();
  OpenWindow();
  for (const std::string& name : GetParam().taps)
    Tap(name);
  // Compares the whole list, so a call made while the window opens, or a second call from one
  // control, fails as well. The fake's `shows` is false here, so a refused ad leaves the window
  // up.
  EXPECT_EQ(ads->calls, GetParam().calls);
}

// Flags print as 0 or 1: "0 1" is an unset first argument and a forced show. BannerNative is a
// toggle that makes no call itself; one tap turns the same buttons to the native banner and its
// 320 by 80 size, a second tap turns them back to 320 by 50.
INSTANTIATE_TEST_SUITE_P(
    Controls, ControlTest,
    ::testing::Values(
        ControlCase{"ShowInterstitialForced", {"ShowInterstitial"}, {"ShowInterstitial 0 1"}},
        ControlCase{"ShowRewardedIgnoringTheDelay", {"ShowRewarded"}, {"TryShowRewardedVideoAd 1"}},
        ControlCase{"ShowSmall", {"ShowSmall"}, {"ShowSmallBanner Undefined"}},
        ControlCase{"HideSmall", {"HideSmall"}, {"HideSmallBanner"}},
        ControlCase{"LeftSmall", {"LeftSmall"}, {"RefreshSmallBanner Bottom_Left (320 : 50)"}},
        ControlCase{"RightSmall", {"RightSmall"}, {"RefreshSmallBanner Bottom_Right (320 : 50)"}},
        ControlCase{"NativeShow", {"BannerNative", "ShowSmall"}, {"ShowNativeBanner Undefined"}},
        ControlCase{"NativeHide", {"BannerNative", "HideSmall"}, {"HideNativeBanner"}},
        ControlCase{"NativeCenter",
                    {"BannerNative", "CenterSmall"},
                    {"RefreshNativeBanner Bottom_Centered (320 : 80)"}},
        ControlCase{"BackToBanner",
                    {"BannerNative", "BannerNative", "CenterSmall"},
                    {"RefreshSmallBanner Bottom_Centered (320 : 50)"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DeveloperWindowTest, TheSwitchesSetTheirFlagsAndTheMusicGroupWithoutSaving) {
  Begin();
  OpenWindow();
  // Music starts audible, so the first tap mutes and the second restores it.
  Tap("EnableMusic");
  EXPECT_TRUE(AudioController::GetGroup(StreamGroup::MUSIC)->IsMuted());
  Tap("EnableMusic");
  EXPECT_FALSE(AudioController::GetGroup(StreamGroup::MUSIC)->IsMuted());
  // Counts from the start of the run, so neither opening the window nor the two music taps may
  // save the preferences.
  EXPECT_EQ(engine().preferences().save_count(), 0);
  Tap("UnlockProgress");
  EXPECT_TRUE(KelvoSettings::isUnlockedProgress);
  Tap("ExperimentalMode");
  EXPECT_TRUE(KelvoSettings::settings().experimental_logic);
  // One switch drives both debug flags, and a second tap takes them back.
  Tap("DebugAds");
  EXPECT_TRUE(KelvoSettings::settings().ads_manager_debug);
  EXPECT_TRUE(KelvoSettings::settings().manager_google_debug);
  Tap("DebugAds");
  EXPECT_FALSE(KelvoSettings::settings().manager_google_debug);
}

TEST_F(DeveloperWindowTest, RateAppOpensTheStorePageAndTestPushSchedulesThenQuits) {
  Begin();
  OpenWindow();
  Tap("RateApp");
  // The referrer is itself a list of parameters, so its "=" and "&" are escaped as %3D and %26;
  // unescaped, the "&" would end the referrer at its first part.
  EXPECT_THAT(engine().device().opened_urls,
              ElementsAre("market://details?id=com.kelvo.bomsel&referrer=utm_source%3DOpenSelf"
                          "%26utm_medium%3Dkelvo_referral"));
  // Taken before the tap and in milliseconds, the unit of the time handed to the plug-in.
  const int64_t now = std::chrono::floor<std::chrono::milliseconds>(engine::DeviceClock::Now())
                          .time_since_epoch()
                          .count();
  Tap("TestPush");
  // An assertion that stops the test, because the next line indexes the second entry.
  ASSERT_EQ(plugin->arguments.size(), 2u);  // the saved list, then the test notification
  const std::vector<engine::JavaValue>& push = plugin->arguments[1];
  EXPECT_EQ(std::get<std::string>(push[0]), "Test Title");
  EXPECT_EQ(std::get<std::string>(push[1]), "Test message");
  // The notification is due 10 s after the tap. The slack of 100 ms covers the frames that pass
  // between reading the clock and the button acting.
  EXPECT_NEAR(static_cast<double>(std::get<int64_t>(push[2]) - now), 10'000, 100);
  EXPECT_EQ(std::get<std::string>(push[4]), "NotificationPushAds");
  EXPECT_EQ(std::get<int32_t>(push[8]), KelvoSettings::settings().popul_notify_style);
  EXPECT_TRUE(engine().hasQuit() || engine().quitRequested());
}

TEST_F(DeveloperWindowTest, ATestInterstitialHidesTheWindowUntilItCloses) {
  Begin();
  // The wrapper has to report that an ad came up; with the default false the window would have no
  // reason to hide.
  ads->shows = true;
  OpenWindow();
  Tap("ShowInterstitial");
  EXPECT_FALSE(Active("HiddenPanel"));
  // Stands for the ad being closed, the signal that brings the window back.
  ADS::AdsInterop::InterstitialClosed();
  EXPECT_TRUE(Active("HiddenPanel"));
  // Heard once: a later close leaves the window alone.
  engine::GameObject::Find("HiddenInfo")->SetActive(false);
  // The canvas was switched off by hand, so a listener still attached would show itself by
  // switching it on again.
  ADS::AdsInterop::InterstitialClosed();
  EXPECT_FALSE(Active("HiddenPanel"));
}

TEST_F(DeveloperWindowTest, ATestRewardedVideoTellsItsResult) {
  Begin();
  ads->shows = true;
  OpenWindow();
  Tap("ShowRewarded");
  EXPECT_FALSE(Active("HiddenPanel"));
  // The fake kept the window's callbacks from the tap. The result is told first and the close
  // after it; the text then reads Success() where a fresh window reads Unknown().
  ads->on_success();
  ADS::AdsInterop::RewardedClosed();
  EXPECT_TRUE(Active("HiddenPanel"));
  EXPECT_EQ(engine::GameObject::Find("LastRewardedInfo")->GetComponent<engine::Text>()->text,
            "Last Rewarded: Success()");
}

TEST_F(DeveloperWindowTest, CloseGoesBackToTheSceneItReplaced) {
  Begin();
  OpenWindow();
  Tap("Close");
  Tick(120, kFrame);
  EXPECT_EQ(ActiveScene(), "Test");
  EXPECT_FALSE(Active("HiddenPanel"));
  EXPECT_THAT(ads->calls, ElementsAre("ResetLastInterstitialTime"));
}

// Names of 12 characters or fewer stay whole; longer ones keep what follows the last dot, or
// everything when there is no dot. "com.ads.Short" has 13 and becomes "Short".
TEST(DeveloperWindowNames, ALongMediationNameShowsOnlyItsLastPart) {
  const struct {
    std::string name, shown;
  } cases[] = {{"", ""},
               {"com.ads.Short", "Short"},        // 13 characters: cut
               {"com.ads.Shrt", "com.ads.Shrt"},  // 12: whole
               {"com.google.ads.AdMobAdapter", "AdMobAdapter"},
               {"NoDotsButLongEnough", "NoDotsButLongEnough"}};
  for (const auto& c : cases)
    EXPECT_EQ(Window::GetClassNameOnly(c.name), c.shown) << c.name;
}

}  // namespace
}  // namespace Kelvo::EngagementTests
