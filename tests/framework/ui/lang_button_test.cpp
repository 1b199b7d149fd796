/*
 * Checks a button whose image shows the flag of the current language and which can fill a list
 * with one toggle for each flag. The button turns its flag names into a map from language to
 * index, then redraws on language loads while it is enabled. SpawnToggles copies a template for
 * the mapped flags and gives each copy its language and flag. The fixture starts the localisation
 * before any button is made, so a new button finds a current language to show.
 */
#include "framework/ui/lang_button.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/io/resources.h"
#include "engine/ui/graphic.h"
#include "engine/ui/toggle_group.h"
#include "framework/localization/languages.h"
#include "framework/ui/lang_toggle.h"
#include "tests/framework/ui/language_widget_fixture.h"

namespace Kelvo::UiTests {
namespace {

using Languages::Language;
using Localization::LangButton;
using Localization::LangToggle;

class LangButtonTest : public LanguageWidgetTest {
 protected:
  void SetUp() override {
    LanguageWidgetTest::SetUp();
    StartLocalization();
  }

  // The names are put in place inside the build callback, before the button wakes and builds its
  // icon map from them. The callback moves them out of flags, so it can run just once.
  LangButton* MakeFlagButton(std::vector<std::string> flags) {
    LangButton* made = nullptr;
    Build("Flag", nullptr, [&](engine::GameObject& root) {
      root.AddComponent<engine::Image>();
      made = root.AddComponent<LangButton>();
      made->lang_array = std::move(flags);
    });
    return made;
  }
  static std::string Shown(const LangButton* button) { return button->GetButtonImage()->sprite; }
};

TEST_F(LangButtonTest, FlagNamesMapToLanguagesInAnyCaseAndOthersAreLoggedAndSkipped) {
  LangButton* button =
      MakeFlagButton({"english", "", "Flag_of_Mars", "RUSSIAN", "French", "Russian"});

  // The map's values are indexes into lang_array. RUSSIAN at 3 is replaced by Russian at 5, while
  // the skipped names at 1 and 2 still count as positions, which puts French at 4.
  ASSERT_TRUE(button->lang_icons);
  // The later Russian flag replaces the earlier one, keeping its place.
  EXPECT_EQ(*button->lang_icons,
            (LangButton::IconMap{
                {Languages::English, 0}, {Languages::Russian, 5}, {Languages::French, 4}}));
  EXPECT_TRUE(log.Contains("LangButton: Key are not language Flag_of_Mars"));
  // A count of one shows that the blank name is skipped without a message; the unknown name alone
  // is logged.
  EXPECT_EQ(log.Count("LangButton: Key are not language"), 1);
  // Returns the name at index 5 as it was written, not the upper-case one at index 3.
  EXPECT_EQ(button->GetLangSprite(Languages::Russian), "Russian");
}

TEST_F(LangButtonTest, ShowsTheCurrentFlagAndFollowsLanguageLoadsWhileEnabled) {
  LangButton* button = MakeFlagButton({"English", "Russian"});
  EXPECT_EQ(Shown(button), "English");

  Languages::SetLanguage(Languages::Russian);
  EXPECT_EQ(Shown(button), "Russian");

  // While disabled the button misses the load and keeps the old flag; enabling it redraws from the
  // current language without waiting for another load.
  button->set_enabled(false);
  Languages::SetLanguage(Languages::English);
  EXPECT_EQ(Shown(button), "Russian");
  button->set_enabled(true);
  EXPECT_EQ(Shown(button), "English");
}

TEST_F(LangButtonTest, ALanguageWithoutFlagLeavesTheImageAndIsLoggedWhenAskedFor) {
  LangButton* button = MakeFlagButton({"English"});
  Languages::SetLanguage(Languages::Russian);

  EXPECT_EQ(Shown(button), "English");
  // A load passes over a missing flag silently, and asking for the sprite is what logs it. This
  // check must come before the GetLangSprite call, which puts the message in the log.
  EXPECT_FALSE(log.Contains("No language icon for"));
  EXPECT_EQ(button->GetLangSprite(Languages::Russian), "");
  EXPECT_TRUE(log.Contains("No language icon for Russian"));
}

// The template of one language toggle: its flag image is the toggle's target graphic, and it
// comes scaled up, as a template drawn at another size would.
const engine::ObjectTemplate kToggleTemplate{"Templates/LangToggle", engine::TransformKind::Rect,
                                             [](engine::GameObject& root) {
                                               root.transform().localScale = {2, 2, 2};
                                               LanguageWidgetTest::AddToggleControl(root);
                                               // No language is set here; SpawnToggles gives each
                                               // copy its own. The toggle control is added first so
                                               // that it is there when the LangToggle looks for it.
                                               root.AddComponent<LangToggle>();
                                             }};

TEST_F(LangButtonTest, SpawnTogglesNeedsAParentAndATemplate) {
  LangButton* button = MakeFlagButton({"English", "Russian"});
  // The first call has neither parent nor template, the second has a template but still no parent.
  // Both must do nothing, and the lookups by language name below would find any toggle they had
  // made.
  button->SpawnToggles();
  button->toggle_template = &kToggleTemplate;
  button->SpawnToggles();
  Tick();
  EXPECT_EQ(engine::GameObject::Find("English"), nullptr);
  EXPECT_EQ(engine::GameObject::Find("Russian"), nullptr);
}

TEST_F(LangButtonTest, SpawnTogglesReplacesTheListByOneGroupedToggleAFlag) {
  engine::GameObject* list = Build("Toggles", nullptr, [](engine::GameObject& root) {
    root.AddComponent<engine::ToggleGroup>();
  });
  // An entry from before the call; it must be gone afterwards, since the list is replaced and not
  // extended.
  Build("Old", &list->transform(), [](engine::GameObject&) {});
  // The lower-case name still yields an object called French, because spawned toggles are named
  // after the language and not after the flag.
  LangButton* button = MakeFlagButton({"English", "french", "Russian"});
  button->toggles_parrent = &list->transform();
  button->toggle_template = &kToggleTemplate;

  button->SpawnToggles();
  // The toggles need a first frame to switch on the current language, which the check on English
  // below relies on.
  Tick();

  std::vector<std::string> names;
  for (engine::Transform* child : list->transform().children())
    names.push_back(child->gameObject().name());
  EXPECT_EQ(names, (std::vector<std::string>{"English", "French", "Russian"}));
  for (engine::Transform* child : list->transform().children()) {
    // The template is scaled to 2, so a scale of 1 shows that spawning resets it.
    EXPECT_EQ(child->localScale, (engine::Vector3{1, 1, 1})) << child->gameObject().name();
  }
  auto toggle_of = [&](const char* name) {
    return list->transform().Find(name)->gameObject().GetComponent<LangToggle>();
  };
  EXPECT_EQ(toggle_of("Russian")->lang, Languages::Russian);
  EXPECT_EQ(toggle_of("Russian")
                ->toggle->targetGraphic->gameObject()
                .GetComponent<engine::Image>()
                ->sprite,
            "Russian");
  // A language that is not offered still gets an object, which is why French is among the names
  // above; the toggle hides itself.
  EXPECT_FALSE(toggle_of("French")->gameObject().activeSelf()) << "French is not offered";
  EXPECT_TRUE(toggle_of("English")->toggle->isOn());

  // The group lets one language be on: choosing Russian switches English off.
  toggle_of("Russian")->toggle->Press();
  EXPECT_EQ(Languages::GetLanguage(), Languages::Russian);
  EXPECT_FALSE(toggle_of("English")->toggle->isOn());
  EXPECT_EQ(list->GetComponent<engine::ToggleGroup>()->ActiveToggles(),
            std::vector<engine::Toggle*>{toggle_of("Russian")->toggle.get()});
}

}  // namespace
}  // namespace Kelvo::UiTests
