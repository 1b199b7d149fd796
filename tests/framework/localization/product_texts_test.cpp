/*
 * Checks the texts packaged with the game against its own settings. One test loads and parses the
 * text of each available language and compares the keys; the other reads a string through
 * LocalizationManager on a Russian device and again after a change to English.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "framework/localization/languages.h"
#include "framework/localization/localization_manager.h"
#include "framework/localization/localization_resources.h"
#include "framework/settings/kelvo_settings.h"
#include "tests/framework/services/framework_fixture.h"

namespace Kelvo::LocalizationTests {
namespace {

// The game's own packaged settings and texts.
class ProductTextsTest : public ServiceTests::FrameworkTest {};

// Keeps the file order and any duplicates, so two equal results mean the same keys in the same
// order, not just the same set.
std::vector<std::string> KeysOf(const LocalizationText& table) {
  std::vector<std::string> keys;
  for (const LocalTextData& entry : table.data)
    keys.push_back(entry.key);
  return keys;
}

TEST_F(ProductTextsTest, EveryShippedLanguageHasTheSameKeys) {
  const KelvoSettingsData& settings = KelvoSettings::settings();
  ASSERT_EQ(settings.locale_text_format, TextFormat::JsonSingleRoot);
  // An empty list would let the loop below pass without checking a single text.
  ASSERT_FALSE(settings.available_languages.empty());
  std::vector<std::vector<std::string>> keys;
  for (Languages::Language lang : settings.available_languages) {
    const std::string path = settings.localized_text_path.BuildResource(lang);
    engine::Result<std::string> content = engine().resources().LoadTextAsset(path);
    ASSERT_TRUE(content) << path;
    LocalizationText table;
    ASSERT_TRUE(LocalizationText::TryParse(*content, settings.locale_text_format, table)) << path;
    for (const char* key : {"play_btn", "quit_dialogue", "please_wait", "update_downloading",
                            "update_available_title", "update_please", "try_again_later",
                            "dialogue_yes", "dialogue_no"}) {
      // The dash is the default that marks a missing key, so a text that is itself a lone dash
      // would fail here too.
      EXPECT_NE(table.Get(key, "-"), "-") << path << " " << key;
    }
    keys.push_back(KeysOf(table));
    EXPECT_EQ(keys.back(), keys.front()) << path;
  }
}

TEST_F(ProductTextsTest, ARussianDeviceReadsTheRussianTexts) {
  engine().device().system_language = "Russian";
  // On the boot scene the text would wait for a scene switch. Away from it, Initialize and
  // SetLanguage load at once, so each lookup can follow directly.
  engine().scenes().LoadNow("Other");
  LocalizationManager::Initialize(std::make_unique<Localization::LocalizationResources>());
  EXPECT_EQ(LocalizationManager::GetString("quit_dialogue"), "Вы хотите выйти?");
  Languages::SetLanguage(Languages::English);
  EXPECT_EQ(LocalizationManager::GetString("quit_dialogue"), "Do you want to quit ?");
}

}  // namespace
}  // namespace Kelvo::LocalizationTests
