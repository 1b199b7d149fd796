/*
 * Checks two widgets that write translated text into a label. LanguageTextKey looks up a string
 * key and falls back to the designed text; LanguageText looks up an alias and falls back to
 * hashes. Both draw when they are enabled and again on every language load. The tests start the
 * localisation themselves, since whether a text table exists when a label wakes is part of what
 * they check.
 */
#include "framework/ui/language_text.h"

#include <gtest/gtest.h>

#include <string>

#include "framework/localization/languages.h"
#include "framework/localization/localization_manager.h"
#include "framework/ui/language_text_key.h"
#include "tests/framework/ui/language_widget_fixture.h"

namespace Kelvo::UiTests {
namespace {

using Localization::LanguageText;
using Localization::LanguageTextKey;

class LanguageTextTest : public LanguageWidgetTest {
 protected:
  // A label with the designed text `designed` showing the key `key`.
  engine::Text* MakeKeyLabel(const std::string& key, const std::string& designed) {
    // The key is set before the object wakes, because the label is drawn as soon as it is enabled;
    // the tests read it without a tick.
    engine::Text* text = nullptr;
    Build("Label " + key, nullptr, [&](engine::GameObject& root) {
      text = AddText(root, designed);
      root.AddComponent<LanguageTextKey>()->text_key = key;
    });
    return text;
  }
};

TEST_F(LanguageTextTest, AKeyedLabelShowsItsTextWhenEnabledAndFollowsEveryLanguageLoad) {
  StartLocalization();
  engine::Text* title = MakeKeyLabel("title", "designed");
  EXPECT_EQ(title->text, "Story");

  Languages::SetLanguage(Languages::Russian);
  EXPECT_EQ(title->text, "Сказка");

  // A disabled label misses the change and catches up when enabled again.
  title->gameObject().SetActive(false);
  Languages::SetLanguage(Languages::English);
  EXPECT_EQ(title->text, "Сказка");
  title->gameObject().SetActive(true);
  EXPECT_EQ(title->text, "Story");
}

TEST_F(LanguageTextTest, AKeyWithoutTranslationKeepsTheDesignedTextInEveryLanguage) {
  StartLocalization();
  // The Russian table has this key and the English one does not, so the label has to switch
  // between a translation and its fallback.
  engine::Text* label = MakeKeyLabel("only_russian", "Designed");
  auto* widget = label->gameObject().GetComponent<LanguageTextKey>();
  EXPECT_EQ(label->text, "Designed");
  // The widget saves the label's text before drawing over it; this is what it shows when the key
  // has no translation.
  EXPECT_EQ(widget->defaultValue, "Designed");

  Languages::SetLanguage(Languages::Russian);
  EXPECT_EQ(label->text, "Только");
  // The default was taken once, from the designed text, not from the Russian one shown since.
  Languages::SetLanguage(Languages::English);
  EXPECT_EQ(label->text, "Designed");
}

TEST_F(LanguageTextTest, WithoutATextTableTheDesignedTextStays) {
  // The key exists in the packaged texts, but StartLocalization is not called, so no table is
  // there to look it up in.
  engine::Text* title = MakeKeyLabel("title", "designed");
  EXPECT_EQ(title->text, "designed");
}

TEST_F(LanguageTextTest, OnTheBootSceneAChangeShowsThePreviousTextUntilTheNewOneArrives) {
  // The fixture has already left the boot scene, so the test goes back to it: there a language
  // change does not bring its text along at once. The visit to Other comes before the label is
  // built so that the English table is loaded and there is a previous text to show.
  engine().scenes().LoadNow("Test");
  StartLocalization();
  ASSERT_TRUE(SwitchTo("Other"));
  engine().scenes().LoadNow("Test");
  engine::Text* title = MakeKeyLabel("title", "designed");
  ASSERT_EQ(title->text, "Story");

  Languages::SetLanguage(Languages::Russian);
  EXPECT_EQ(title->text, "Story") << "redrawn in the same frame, with the English table";
}

TEST_F(LanguageTextTest, TheAliasedLabelShowsPlayOrHashesWhenThereIsNoText) {
  engine::Text* before_any_text = nullptr;
  Build("Early", nullptr, [&](engine::GameObject& root) {
    before_any_text = AddText(root, "designed");
    // No alias is set, and the logged key shows that play_btn is the default.
    root.AddComponent<LanguageText>();
  });
  // Unlike a keyed label, this one gives up its designed text when the lookup fails, so a missing
  // text is visible on screen.
  EXPECT_EQ(before_any_text->text, "####");
  EXPECT_TRUE(log.Contains("Impossible to get a string [play_btn]"));

  StartLocalization();
  engine::Text* play = nullptr;
  Build("Play", nullptr, [&](engine::GameObject& root) {
    play = AddText(root, "designed");
    root.AddComponent<LanguageText>()->alias = LanguageText::AliasNames::play_btn;
  });
  EXPECT_EQ(play->text, "Play");
  Languages::SetLanguage(Languages::Russian);
  EXPECT_EQ(play->text, "Играть");
  // The label made before the localisation started is still listening, so the next language load
  // replaces its hashes with real text.
  EXPECT_EQ(before_any_text->text, "Играть");
}

}  // namespace
}  // namespace Kelvo::UiTests
