// The rate-me dialogue as its tests force it: when it shows, what the stars and buttons count and
// open, the delayed rating of a good star, the languages and voices it falls back to, and the
// scene offer that never redirects a switch.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/rate_me_templates.h"
#include "engagement/rateme/rate_me_components.h"
#include "engagement/rateme/rate_me_module.h"
#include "engagement/rateme/rate_me_offer.h"
#include "engine/device.h"
#include "engine/input.h"
#include "engine/io/preferences.h"
#include "engine/ui/graphic.h"
#include "engine/ui/screen_rect.h"
#include "engine/ui/selectable.h"
#include "framework/localization/languages.h"
#include "framework/settings/kelvo_settings.h"
#include "tests/engagement/engagement_fixture.h"
#include "tests/support/files.h"

namespace Kelvo::EngagementTests {
namespace {

using RateMePlugin::DialogState;
using RateMePlugin::RateMeModule;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using L = Languages::Language;

// The referrer value is percent-encoded so that it stays one query parameter: %3D stands for "="
// and %26 for "&", which decodes to utm_source=OpenSelf&utm_medium=kelvo_referral.
constexpr const char* kStore =
    "market://details?id=com.kelvo.bomsel&referrer=utm_source%3DOpenSelf%26utm_medium%3Dkelvo_"
    "referral";

class RateMeTest : public EngagementTest {
 protected:
  // Called by each test rather than from SetUp, so that a test can fill `options` before the
  // engine starts, or call Start() alone to run without the panel template.
  void Begin() {
    Start();
    content::RegisterRateMeTemplates(engine().resources());
    // The texts and voice clips are picked by this language. LanguageTest::Use replaces it, so Use
    // has to come after Begin or English would win again.
    engine().device().system_language = "English";
  }
  // A tap in the middle of the object, as the player's finger gives it.
  void Tap(const std::string& name) {
    engine::GameObject* object = engine::GameObject::Find(name);
    ASSERT_NE(object, nullptr) << name;
    // The tap goes through screen position and engine input instead of calling the button's
    // handler. That is what lets a button that is not interactable refuse it, as the
    // RateWithoutAStar case needs.
    const engine::Rect r = engine::ScreenRectOf(*object->rectTransform());
    engine::Input::Current().Tap(engine::CenterOf(r));
    // Down in the next frame, up in the one after.
    Tick(2, 1.0 / 60);
  }
  // The alpha tells a star's state: a lit star reads 1, an unlit one target_alpha.
  float Alpha(const std::string& name) {
    return engine::GameObject::Find(name)->GetComponent<engine::Image>()->color.a;
  }
  bool RateInteractable() {
    return engine::GameObject::Find("RateMeRate")->GetComponent<engine::Button>()->interactable;
  }
  // A counter never written reads 0, so the zeros in the cases hold whether the key is absent or
  // stored as 0.
  int Pref(std::string_view key) { return engine::Preferences::Current().GetInt(key, 0); }
  const std::vector<std::string>& Opened() { return engine().device().opened_urls; }
  // Shows the packaged panel with force and lets it wake.
  void ShowPanel() {
    ASSERT_TRUE(RateMeModule::ShowDialogue(true, true, false));
    // One frame is 1/60 s, so a backdrop fading at one unit a second stands near 0.017 afterwards,
    // under the 0.05 the first panel test allows.
    Tick(1, 1.0 / 60);
  }
  // The flags OnCloseDialogue raised.
  std::vector<bool> closes;
  // Has to run before the press whose end it should record. Every raise is appended, so `closes`
  // shows how often the dialogue reported its end as well as with which flag.
  void Listen() {
    RateMeModule::OnCloseDialogue +=
        engine::Callback<void(bool)>::FromLambda([this](bool p) { closes.push_back(p); });
  }
};

struct ShowCase {
  // GoogleTest finds this by argument-dependent lookup and prints the case's name in failure
  // messages instead of the raw bytes of the struct. The name also becomes the test's suffix, so
  // it must be unique and made of letters, digits or underscores.
  friend void PrintTo(const ShowCase& c, std::ostream* os) { *os << c.name; }
  const char* name;
  engine::Platform platform;
  bool forse;
  bool shown;
};

class ShowTest : public RateMeTest, public ::testing::WithParamInterface<ShowCase> {};

TEST_P(ShowTest, OnlyAForcedShowOnAPhoneOrInTheEditorShowsThePanel) {
  // Set before Begin, which starts the engine with these options.
  options.platform = GetParam().platform;
  Begin();
  EXPECT_EQ(RateMeModule::ShowDialogue(true, GetParam().forse, false), GetParam().shown);
  Tick(1, 1.0 / 60);
  EXPECT_EQ(RateMeModule::IsVisible(), GetParam().shown);
  engine::GameObject* panel = engine::GameObject::Find("RateMeCanvas");
  // After a refused show the panel may be absent or merely inactive; both count as not shown.
  EXPECT_EQ(panel != nullptr && panel->activeInHierarchy(), GetParam().shown);
  EXPECT_EQ(engine().audio().clipHistory().TimesBegun("rateme_English"), GetParam().shown ? 1 : 0);
}

// The two refused cases each break one condition: Android lacks the force flag, Desktop has it but
// is the wrong platform.
INSTANTIATE_TEST_SUITE_P(
    Platforms, ShowTest,
    ::testing::Values(ShowCase{"AndroidForced", engine::Platform::Android, true, true},
                      ShowCase{"EditorForced", engine::Platform::Editor, true, true},
                      ShowCase{"AndroidUnforced", engine::Platform::Android, false, false},
                      ShowCase{"DesktopForced", engine::Platform::Desktop, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RateMeTest, ThePanelOutlivesSceneChangesAndRateWaitsForAStar) {
  Begin();
  ShowPanel();
  EXPECT_EQ(engine::GameObject::Find("RateMeText")->GetComponent<engine::Text>()->text,
            "Do you like Bomsel? Give us five stars!");
  EXPECT_FALSE(RateInteractable());
  for (int k = 1; k <= 5; ++k)
    EXPECT_FLOAT_EQ(Alpha("RateMeStar" + std::to_string(k)), RateMePlugin::target_alpha);
  // The backdrop fades in from clear to 100/255 at one alpha unit a second.
  EXPECT_LT(Alpha("RateMePanel"), 0.05f);
  // The fade needs 100/255 s, about 0.39 s. After a full second it must have stopped at the target
  // rather than run on towards opaque.
  Tick(60, 1.0 / 60);
  EXPECT_FLOAT_EQ(Alpha("RateMePanel"), RateMePlugin::target_alpha);

  // Tap looks the star up by name after the switch, so a panel destroyed with the old scene would
  // fail there.
  engine().scenes().LoadNow("Other");
  Tick(1, 1.0 / 60);
  Tap("RateMeStar2");
  EXPECT_TRUE(RateInteractable());
  EXPECT_THAT(
      (std::vector<float>{Alpha("RateMeStar1"), Alpha("RateMeStar2"), Alpha("RateMeStar3")}),
      ElementsAre(1.0f, 1.0f, RateMePlugin::target_alpha));
}

TEST_F(RateMeTest, TwoGoodStarsRateOnceASecondAfterTheSecond) {
  Begin();
  Listen();
  ShowPanel();
  Tap("RateMeStar4");
  Tick(30, 1.0 / 60);
  Tap("RateMeStar5");
  // By now 84 frames, 1.4 s, have passed since the first tap began, but only 50, about 0.83 s,
  // since the second finished. An empty list therefore proves that the second star restarted the
  // wait.
  Tick(50, 1.0 / 60);
  EXPECT_THAT(Opened(), IsEmpty());
  // This makes 70 frames, about 1.17 s, after the second tap: past the one-second delay, so the
  // rating has happened.
  Tick(20, 1.0 / 60);
  EXPECT_THAT(Opened(), ElementsAre(kStore));
  EXPECT_TRUE(log.Contains(std::string("RateMeDialogue: open URL=") + kStore));
  // Two more seconds would expose a rating left over from the first star.
  Tick(120, 1.0 / 60);
  EXPECT_EQ(Opened().size(), 1u);
  EXPECT_EQ(Pref(RateMeModule::positive_var), 1);
  EXPECT_THAT(closes, ElementsAre(true));
  EXPECT_FALSE(RateMeModule::IsVisible());
  // The panel is hidden, not destroyed: the reference still holds an object, and only its active
  // flag is off.
  ASSERT_TRUE(RateMeModule::rate_me_panel);
  EXPECT_FALSE(RateMeModule::rate_me_panel->activeSelf());
}

struct PressCase {
  friend void PrintTo(const PressCase& c, std::ostream* os) { *os << c.name; }
  const char* name;
  // Tapped before the button; empty for none.
  std::string star;
  std::string button;
  // Amounts this run adds to each counter. `positive` is also the number of store pages opened,
  // and `closed` comes on top of the 2 stored beforehand.
  int positive, negative, closed;
  std::vector<bool> closes;
};

class PressTest : public RateMeTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(PressTest, EachEndOfTheDialogueCountsOnceAndAPendingRatingIsCancelled) {
  Begin();
  Listen();
  // Starting from 2 tells adding apart from overwriting: CloseAtOnce must end at 3, and the other
  // cases must leave 2.
  engine::Preferences::Current().SetInt(RateMeModule::closed_var, 2);
  ShowPanel();
  if (!GetParam().star.empty())
    Tap(GetParam().star);
  Tap(GetParam().button);
  // Long past the second after which a good star would have rated again.
  Tick(180, 1.0 / 60);
  EXPECT_EQ(Pref(RateMeModule::positive_var), GetParam().positive);
  EXPECT_EQ(Pref(RateMeModule::negative_var), GetParam().negative);
  EXPECT_EQ(Pref(RateMeModule::closed_var), 2 + GetParam().closed);
  EXPECT_EQ(Opened().size(), static_cast<size_t>(GetParam().positive));
  EXPECT_EQ(closes, GetParam().closes);
  // The dialogue ends with every press but a refused one.
  const bool ends = GetParam().positive + GetParam().negative + GetParam().closed > 0;
  // With RateWithoutAStar the sum is 0, so the state must still be ShowPrefab and the panel
  // active; any counted press must give Hided and an inactive panel.
  EXPECT_EQ(RateMeModule::is_shown, ends ? DialogState::Hided : DialogState::ShowPrefab);
  ASSERT_TRUE(RateMeModule::rate_me_panel);
  EXPECT_EQ(RateMeModule::rate_me_panel->activeSelf(), !ends);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, PressTest,
    ::testing::Values(
        PressCase{"GoodStarThenRate", "RateMeStar5", "RateMeRate", 1, 0, 0, {true}},
        // Close after a good star rates, telling the end twice as the dialogue always has.
        PressCase{"GoodStarThenClose", "RateMeStar4", "RateMeClose", 1, 0, 0, {true, true}},
        PressCase{"PoorStarThenRate", "RateMeStar2", "RateMeRate", 0, 1, 0, {false}},
        PressCase{"CloseAtOnce", "", "RateMeClose", 0, 0, 1, {false}},
        // Without a star the rate button takes no tap.
        PressCase{"RateWithoutAStar", "", "RateMeRate", 0, 0, 0, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RateMeTest, WithoutItsPanelTheDialogueSaysSoOnceAndStillCounts) {
  // No panel template is registered.
  Start();
  EXPECT_TRUE(RateMeModule::ShowDialogue(true, true, false));
  // An unforced call after a forced one still returns true, unlike the unforced first call in
  // ShowTest's AndroidUnforced case. The error must not be logged again by it or by the forced
  // call that follows.
  EXPECT_TRUE(RateMeModule::ShowDialogue(false, false, false));
  EXPECT_TRUE(RateMeModule::ShowDialogue(true, true, false));
  EXPECT_THAT(Messages(engine::LogLevel::Error),
              ElementsAre("RateMeModuleRes contains no RateMeCanvas prefab"));
  // Called directly because there is no panel and so no close button to tap.
  RateMeModule::OnClosed();
  EXPECT_EQ(Pref(RateMeModule::closed_var), 1);
}

// A resources folder of the dialogue's own: its texts and voice clips.
class LanguageTest : public RateMeTest {
 protected:
  // The files are written in the constructor so that they exist before Begin starts the engine on
  // this folder.
  LanguageTest() {
    options.resources_folder = data_ / "resources";
    // Each line tries one parsing rule. The later English line replaces "First" with "Hello"; an
    // unknown language, a line without a colon and an empty name are dropped; French splits at its
    // first colon only. The carriage return after the Russian text must not stay in it, and the
    // last line counts without a line end.
    engine::testing::WriteFile(options.resources_folder / "RateMeModuleRes" / "RateMeText.txt",
                               "English:First\r\n"
                               "Klingon:not a language\n"
                               "no colon at all\r"
                               ":Russian\n"
                               "English:Hello\n"
                               "Russian:Привет\r\n"
                               "French:Bonjour: salut");
    // Only "rateme_" followed by a known language counts, with a further suffix allowed as in
    // rateme_French_slow. Neither "ratemeRussian" nor "rate_Russian" fits, which leaves Russian
    // with a text but no voice.
    engine::testing::WriteFile(
        options.resources_folder / "Sounds" / "clips.json",
        R"({"groups": [{"folder": "RateMeModuleRes", "length": 2.0, "clips": [
              "rateme_English", "rateme_French_slow", "rateme", "ratemeRussian",
              "rate_Russian", "rateme_Klingon"]}]})");
  }
  void Use(L language) {
    // German is listed as available although it has neither text nor clip, so its fallback comes
    // from the missing data and not from this list.
    KelvoSettings::settings().available_languages = {L::English,   L::Russian,    L::French,
                                                     L::Ukrainian, L::Belarusian, L::German};
    // No language has loaded: the localisation takes the device's.
    engine().device().system_language = Languages::ToString(language);
  }
};

// Text and voice fall back separately, hence the separate `read` and `clip`: Belarusian reads the
// Russian text, but as Russian has no clip it speaks with rateme_English.
struct LanguageCase {
  friend void PrintTo(const LanguageCase& c, std::ostream* os) { *os << c.name; }
  const char* name;
  L current;
  L read;
  std::string text;
  std::string clip;
};

class FallbackTest : public LanguageTest, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(FallbackTest, TextsAndVoicesFallBackToRussianThenEnglish) {
  Begin();
  Use(GetParam().current);
  EXPECT_EQ(RateMeModule::GetLang(), GetParam().read);
  EXPECT_EQ(RateMeModule::GetLocalisedText(), GetParam().text);
  ASSERT_NE(RateMeModule::GetLocalisedAudio(), nullptr);
  EXPECT_EQ(RateMeModule::GetLocalisedAudio()->name(), GetParam().clip);
}

// Russian stands in only for Belarusian and Ukrainian here. German goes straight to English even
// though a Russian text is loaded.
INSTANTIATE_TEST_SUITE_P(
    Languages, FallbackTest,
    ::testing::Values(
        LanguageCase{"English", L::English, L::English, "Hello", "rateme_English"},
        LanguageCase{"RussianWithoutAVoice", L::Russian, L::Russian, "Привет", "rateme_English"},
        LanguageCase{"Belarusian", L::Belarusian, L::Russian, "Привет", "rateme_English"},
        LanguageCase{"Ukrainian", L::Ukrainian, L::Russian, "Привет", "rateme_English"},
        LanguageCase{"FrenchKeepsItsColon", L::French, L::French, "Bonjour: salut",
                     "rateme_French_slow"},
        LanguageCase{"GermanHasNone", L::German, L::English, "Hello", "rateme_English"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LanguageTest, OnlyLinesAndClipsThatNameALanguageAreKept) {
  Begin();
  EXPECT_TRUE(RateMeModule::IsLangAvailable(L::English));
  std::vector<std::string> entries;
  // ElementsAre compares order as well, so the entries must come out as English, French, Russian.
  // Russian shows that an entry with a text and no clip is kept, with its audio null.
  for (const auto& [language, data] : RateMeModule::localised_data)
    entries.push_back(Languages::ToString(language) + " " + data.ToString());
  EXPECT_THAT(entries, ElementsAre("English [audio = rateme_English], [txt = Hello]",
                                   "French [audio = rateme_French_slow], [txt = Bonjour: salut]",
                                   "Russian [audio = null], [txt = Привет]"));
}

class OfferTest : public RateMeTest, public ::testing::WithParamInterface<engine::Platform> {};

TEST_P(OfferTest, IsListedOnAPhoneAndInTheEditorAndNeverTakesASwitch) {
  options.platform = GetParam();
  Begin();
  engine().scenes().Register("RateMeScene", 4, nullptr);
  engine().scenes().Register("Scene5", 14, nullptr);
  RateMePlugin::RateMeOffer offer;
  EXPECT_EQ(offer.priority(), 50);
  // True for the editor too: only Desktop leaves the offer empty.
  const bool phone = GetParam() != engine::Platform::Desktop;
  EXPECT_EQ(offer.IsEmpty(), !phone);
  // Skipped is expected even where the offer is not empty, so being listed never means taking over
  // the switch.
  EXPECT_EQ(offer.TryShow("Scene5", "MainMenu"), OfferReply::Skipped);
  EXPECT_THAT(Opened(), IsEmpty());
  EXPECT_FALSE(RateMeModule::IsVisible());
}

INSTANTIATE_TEST_SUITE_P(Platforms, OfferTest,
                         ::testing::Values(engine::Platform::Android, engine::Platform::Editor,
                                           engine::Platform::Desktop));

}  // namespace
}  // namespace Kelvo::EngagementTests
