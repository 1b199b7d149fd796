/*
 * Checks a widget that ties a toggle control to one language: switching it on loads that language.
 * On waking it prepares its element, or deactivates its object if the language is not offered. In
 * its first frame it takes over the current language's state, and until then it ignores changes,
 * so tests that press a toggle must tick first. The fixture records language loads in loads_,
 * which shows whether a change really loaded anything.
 */
#include "framework/ui/lang_toggle.h"

#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/callback.h"
#include "framework/localization/languages.h"
#include "framework/localization/localization_manager.h"
#include "framework/ui/language_text_key.h"
#include "tests/framework/ui/language_widget_fixture.h"

namespace Kelvo::UiTests {
namespace {

using Languages::Language;
using Localization::LangToggle;

class LangToggleTest : public LanguageWidgetTest {
 protected:
  void SetUp() override {
    LanguageWidgetTest::SetUp();
    StartLocalization();
    // Subscribed after the localisation has started, so loads_ holds the loads a test causes and
    // not the initial one.
    LocalizationManager::OnLanguageLoaded += engine::Callback<void(Language)>::FromLambda(
        [this](Language lang) { loads_.push_back(lang); });
  }

  std::vector<Language> loads_;
};

TEST_F(LangToggleTest, TheFirstFrameSwitchesOnTheCurrentLanguageWithoutReloadingIt) {
  LangToggle* english = MakeLangToggle(Languages::English);
  LangToggle* russian = MakeLangToggle(Languages::Russian);
  EXPECT_FALSE(english->toggle->isOn());
  EXPECT_FALSE(english->initialized);

  Tick();

  EXPECT_TRUE(english->toggle->isOn());
  EXPECT_FALSE(russian->toggle->isOn());
  EXPECT_TRUE(english->initialized);
  EXPECT_TRUE(russian->initialized);
  // Switching English on in the first frame goes through the same control a player uses, but must
  // not be taken for a choice: nothing is loaded again.
  EXPECT_TRUE(loads_.empty());
  EXPECT_EQ(Languages::GetLanguage(), Languages::English);
}

TEST_F(LangToggleTest, ThePlayersSwitchOnLoadsTheLanguageAndTextsFollowInTheSameFrame) {
  LangToggle* english = MakeLangToggle(Languages::English);
  LangToggle* russian = MakeLangToggle(Languages::Russian);
  engine::GameObject* title = Build("Title", nullptr, [](engine::GameObject& root) {
    AddText(root, "designed");
    root.AddComponent<Localization::LanguageTextKey>()->text_key = "title";
  });
  // Without this frame the toggles would not be initialized and would ignore the press below.
  Tick();
  ASSERT_EQ(title->GetComponent<engine::Text>()->text, "Story");

  // Press flips the control, here from off to on. No tick follows, so the load and the new title
  // must both happen inside this call.
  russian->toggle->Press();

  EXPECT_EQ(Languages::GetLanguage(), Languages::Russian);
  EXPECT_EQ(loads_, std::vector<Language>{Languages::Russian});
  EXPECT_EQ(title->GetComponent<engine::Text>()->text, "Сказка");

  // Switching a toggle off chooses nothing; switching English on goes back.
  russian->toggle->Press();
  EXPECT_EQ(Languages::GetLanguage(), Languages::Russian);
  // These toggles share no group, so English has stayed on since the first frame. It has to go off
  // first, or setting it on would be no change and load nothing.
  english->toggle->set_isOn(false);
  english->toggle->set_isOn(true);
  EXPECT_EQ(Languages::GetLanguage(), Languages::English);
  EXPECT_EQ(title->GetComponent<engine::Text>()->text, "Story");
}

TEST_F(LangToggleTest, AChangeBeforeTheFirstFrameIsIgnored) {
  LangToggle* russian = MakeLangToggle(Languages::Russian);

  // The control takes the new state, but since the toggle is not initialized the language stays
  // English.
  russian->SetToggle(true);

  EXPECT_TRUE(russian->toggle->isOn());
  EXPECT_EQ(Languages::GetLanguage(), Languages::English);
  EXPECT_TRUE(loads_.empty());
}

TEST_F(LangToggleTest, AToggleOfALanguageNotOfferedIsInactiveFromItsFirstMoment) {
  LangToggle* french = MakeLangToggle(Languages::French);

  EXPECT_FALSE(french->gameObject().activeSelf());
  // MakeLangToggle did add a toggle control, yet the reference stays empty: for a language not
  // offered, preparation ends before the control is taken.
  EXPECT_FALSE(french->toggle);
  // An inactive object gets no first frame, so the toggle stays uninitialized however many frames
  // pass.
  Tick(3);
  EXPECT_FALSE(french->initialized);
  EXPECT_EQ(Languages::GetLanguage(), Languages::English);
}

TEST_F(LangToggleTest, CreationPreparesTheElementAndReportsAMissingToggleControl) {
  engine::GameObject* flag = Build("Flag", nullptr, [](engine::GameObject& root) {
    engine::RectTransform* rect = root.rectTransform();
    rect->pivot = {0, 0};
    rect->anchoredPosition = {10, 20};
    rect->sizeDelta = {100, 50};
    AddToggleControl(root);
    root.AddComponent<engine::Animator>();
    root.AddComponent<LangToggle>()->lang = Languages::Russian;
  });
  EXPECT_EQ(flag->rectTransform()->pivot, (engine::Vector2{0.5f, 0.5f}));
  // Moving the pivot from a corner to the centre shifts the position by half the size, so the
  // rectangle stays where it was: 10 + 100 / 2 = 60 and 20 + 50 / 2 = 45.
  EXPECT_EQ(flag->rectTransform()->anchoredPosition, (engine::Vector2{60, 45}));
  EXPECT_EQ(flag->GetComponent<engine::Animator>()->updateMode,
            engine::AnimatorUpdateMode::UnscaledTime)
      << "the toggle animates while the game is paused";

  // Without a toggle control, waking logs the object's name instead of throwing, so a faulty
  // layout still loads.
  Build("Bare", nullptr, [](engine::GameObject& root) {
    root.AddComponent<LangToggle>()->lang = Languages::Russian;
  });
  EXPECT_TRUE(log.Contains("ToggleButton: no Toggle on Bare"));
}

}  // namespace
}  // namespace Kelvo::UiTests
