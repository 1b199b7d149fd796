/*
 * Drives LocalizationManager from its start to the lookup of strings, with packaged JSON texts in
 * a temporary folder. Initializing it picks the start language and queues a loadable for that
 * language's text. On the boot scene the loadable waits for the next scene switch; elsewhere the
 * text is loaded at once. The result is held in a static pointer that the string lookup depends
 * on, and a language change replaces it before the subscribers are told.
 */
#include "framework/localization/localization_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "framework/localization/current_language.h"
#include "framework/localization/init_localization.h"
#include "framework/localization/languages.h"
#include "framework/localization/loadable_lang_text.h"
#include "framework/localization/localization_resources.h"
#include "framework/scene_management/scene_loader_base.h"
#include "framework/startup/framework_hooks.h"
#include "tests/framework/localization/localization_fixture.h"

namespace Kelvo::LocalizationTests {
namespace {

using Languages::Language;
using SceneManagement::SceneLoaderBase;

// Builds a document with two keys by pasting the arguments straight into the JSON. Nothing is
// escaped, so a quote or a backslash in an argument would break it.
std::string JsonText(const std::string& play, const std::string& quit = "Quit?") {
  return R"({"data":[{"key":"play_btn","text":")" + play + R"("},{"key":"quit_dialogue","text":")" +
         quit + R"("}]})";
}

class LocalizationManagerTest : public LocalizationTest {
 protected:
  void SetUp() override {
    LocalizationTest::SetUp();
    // The default settings have no text format, and without one no text is ever queued for
    // loading.
    settings().locale_text_format = TextFormat::JsonSingleRoot;
    WriteResource("LanguageText/Textenglish.json", JsonText("Play"));
    WriteResource("LanguageText/Textrussian.json", JsonText("Играть"));
    engine().device().system_language = "English";
  }
  // Hands the storage over to the manager and starts the load of the start language, so the device
  // language, preferences, files and scene a test relies on must be in place before this call.
  void Start() {
    LocalizationManager::Initialize(std::make_unique<Localization::LocalizationResources>());
  }
  int Stored() { return engine().preferences().GetInt(Languages::kCurrentLanguagePref, 0); }
  // The language of the text now held, which can differ from the chosen language: after a fallback
  // the manager says Russian while this says English. None means that no text is held.
  Language TextLanguage() {
    return LocalizationManager::localization_text
               ? LocalizationManager::localization_text->loaded_lang()
               : Languages::None;
  }
  // Counts the warnings that equal the text exactly, so a test can tell a single report from a
  // repeated one, which a Contains check cannot.
  int Warnings(const std::string& text) {
    int n = 0;
    for (const engine::LogEntry& entry : log.Entries(engine::LogLevel::Warning))
      n += entry.message == text;
    return n;
  }
};

TEST_F(LocalizationManagerTest, OnTheBootSceneTheTextArrivesWithTheFirstSwitch) {
  Start();
  EXPECT_EQ(LocalizationManager::GetLanguage(), Languages::English);
  ASSERT_EQ(SceneLoaderBase::loaddable_list.size(), 1u);
  EXPECT_EQ(SceneLoaderBase::loaddable_list[0]->identifier(), "LanguageText/Textenglish");
  // Passing time alone does not run the queued loadable on the boot scene; the switch below does.
  // Until then a lookup hands back the caller's default.
  Tick(5);
  EXPECT_FALSE(LocalizationManager::localization_text);
  EXPECT_EQ(LocalizationManager::GetString("play_btn", "designed"), "designed");

  ASSERT_TRUE(SwitchTo("Other"));
  EXPECT_EQ(LocalizationManager::GetString("play_btn"), "Play");
  EXPECT_EQ(TextLanguage(), Languages::English);
  EXPECT_TRUE(SceneLoaderBase::loaddable_list.empty());
}

TEST_F(LocalizationManagerTest, ElsewhereTheTextLoadsAtOnceAndTheNextSwitchWaitsForIt) {
  LeaveBootScene();
  Start();
  EXPECT_EQ(LocalizationManager::GetString("play_btn"), "Play");
  // The text is already in use, yet its loadable stays queued as done, so the next switch finds it
  // in the list with nothing left to load.
  ASSERT_EQ(SceneLoaderBase::loaddable_list.size(), 1u);
  EXPECT_TRUE(SceneLoaderBase::loaddable_list[0]->isDone());
}

TEST_F(LocalizationManagerTest, TheStartupHookLoadsTheStartLanguageAfterTheFirstScene) {
  StartupHooks hooks;
  RegisterFrameworkHooks(hooks);
  hooks.Run(StartupStage::BeforeFirstScene);
  EXPECT_FALSE(LocalizationManager::storage);
  // The language is picked in the later stage, so a device language set between the two stages
  // still counts. Belarusian is not available and Russian stands in for it.
  engine().device().system_language = "Belarusian";
  hooks.Run(StartupStage::AfterFirstScene);
  ASSERT_TRUE(LocalizationManager::storage);
  EXPECT_EQ(LocalizationManager::GetLanguage(), Languages::Russian);
}

TEST_F(LocalizationManagerTest, WithStaticStartupOffNoStorageEverExists) {
  settings().static_awake_initialization = false;
  StartupHooks hooks;
  hooks.Add("InitLocalization.Init", AwakeStaticAttribute{false}, &InitLocalization::Init);
  hooks.Run(StartupStage::AfterFirstScene);
  EXPECT_FALSE(LocalizationManager::storage);
  // Without a storage a sound lookup answers null and logs the reason instead of failing on the
  // empty pointer.
  EXPECT_EQ(LocalizationManager::GetSound("kd-101"), nullptr);
  EXPECT_TRUE(log.Contains("LocalizationManager: storage is not initialized!"));
}

TEST_F(LocalizationManagerTest, FirstRunOnAUkrainianDeviceStoresRussian) {
  engine().device().system_language = "Ukrainian";
  LeaveBootScene();
  Start();
  EXPECT_EQ(LocalizationManager::GetLanguage(), Languages::Russian);
  EXPECT_EQ(Languages::CurrentLanguage(), Languages::Russian);
  EXPECT_EQ(Stored(), 30);
  EXPECT_EQ(LocalizationManager::GetString("play_btn"), "Играть");
}

TEST_F(LocalizationManagerTest, AStoredLanguageNoLongerAvailableFallsBackToDetection) {
  engine().preferences().SetInt(Languages::kCurrentLanguagePref, Languages::French);
  LeaveBootScene();
  Start();
  EXPECT_EQ(LocalizationManager::GetLanguage(), Languages::English);
  // The start also overwrites the stored French with the detected English, so the next start does
  // not meet the unavailable number again.
  EXPECT_EQ(Stored(), Languages::English);
  EXPECT_EQ(LocalizationManager::GetString("play_btn"), "Play");
  EXPECT_TRUE(log.Contains("the stored language French is not available"));
}

TEST_F(LocalizationManagerTest, ALanguageChangeLoadsClipsTextChoiceThenTellsSubscribers) {
  LeaveBootScene();
  Start();
  std::vector<std::string> heard;
  // The subscriber reads everything at the moment it is called: the current language, the stored
  // number and the text must all be Russian by then, so that a widget can refresh itself straight
  // from the callback.
  LocalizationManager::OnLanguageLoaded +=
      engine::Callback<void(Language)>::FromLambda([&](Language lang) {
        heard.push_back(Languages::ToString(lang) + " current " +
                        Languages::ToString(Languages::CurrentLanguage()) + " stored " +
                        std::to_string(Stored()) + " text " +
                        LocalizationManager::GetString("play_btn"));
      });
  // This subscriber throws from between the two others. The last one must still be called, and the
  // exception must end up as one logged message instead of leaving SetLanguage.
  LocalizationManager::OnLanguageLoaded += engine::Callback<void(Language)>::FromLambda(
      [](Language) { throw engine::Exception("a widget broke"); });
  LocalizationManager::OnLanguageLoaded += engine::Callback<void(Language)>::FromLambda(
      [&](Language lang) { heard.push_back("last " + Languages::ToString(lang)); });

  Languages::SetLanguage(Languages::Russian);
  EXPECT_EQ(heard, (std::vector<std::string>{"Russian current Russian stored 30 text Играть",
                                             "last Russian"}));
  EXPECT_EQ(ExceptionMessages().size(), 1u);

  // The loaded language again: nothing reloads, nobody hears of it.
  Languages::SetLanguage(Languages::Russian);
  EXPECT_EQ(heard.size(), 2u);
}

TEST_F(LocalizationManagerTest, OnTheBootSceneALanguageChangeKeepsTheOldTextUntilTheSwitch) {
  Start();
  ASSERT_TRUE(SwitchTo("Other"));
  engine().scenes().LoadNow("Test");  // back on the boot scene
  // The language changes at once, but its text is left for the next switch. In between GetLanguage
  // says Russian while lookups are still answered from the English table, not with hashes.
  Languages::SetLanguage(Languages::Russian);
  EXPECT_EQ(LocalizationManager::GetLanguage(), Languages::Russian);
  EXPECT_EQ(LocalizationManager::GetString("play_btn"), "Play");
  ASSERT_TRUE(SwitchTo("Other"));
  EXPECT_EQ(LocalizationManager::GetString("play_btn"), "Играть");
}

// On a Russian device: a language whose text is not packaged falls back to the main language
// once; when the main language's text is missing too, nothing is asked for again.
struct MissingText {
  const char* name;
  std::vector<std::string> packaged;  // the texts left in place
  // How often the missing English text is reported: 0 where the fallback finds it, 1 where it
  // fails too. A repeated attempt would push the count higher.
  int english_warnings;
  Language loaded;
  const char* play_btn;
  friend void PrintTo(const MissingText& c, std::ostream* out) { *out << c.name; }
};

class MissingTextTest : public LocalizationManagerTest,
                        public ::testing::WithParamInterface<MissingText> {};

TEST_P(MissingTextTest, FallsBackToTheMainLanguageOnce) {
  const std::filesystem::path texts = engine().options().resources_folder / "LanguageText";
  // SetUp has written both texts, so a case is made by deleting the files it does not keep, before
  // Start looks for them.
  for (const char* file : {"Textenglish.json", "Textrussian.json"}) {
    const auto& kept = GetParam().packaged;
    if (std::find(kept.begin(), kept.end(), file) == kept.end())
      std::filesystem::remove(texts / file);
  }
  engine().device().system_language = "Russian";
  LeaveBootScene();
  Start();
  // Gives a repeated request the time to show up in the warning counts below.
  Tick(10);
  // A fallback replaces the text only: the chosen language stays Russian, whether English text or
  // none is held.
  EXPECT_EQ(LocalizationManager::GetLanguage(), Languages::Russian);
  EXPECT_EQ(TextLanguage(), GetParam().loaded);
  EXPECT_EQ(LocalizationManager::GetString("play_btn"), GetParam().play_btn);
  EXPECT_EQ(Warnings("LocalizationManager: Text file for Russian not found !"), 1);
  EXPECT_EQ(Warnings("LocalizationManager: Text file for English not found !"),
            GetParam().english_warnings);
}

// In BothMissing the Russian text fails, English is tried as the main language and fails as well,
// and there the chain ends: one warning for each, no text held, and hashes from the lookup.
INSTANTIATE_TEST_SUITE_P(
    Fallbacks, MissingTextTest,
    ::testing::Values(
        MissingText{"RussianMissing", {"Textenglish.json"}, 0, Languages::English, "Play"},
        MissingText{"BothMissing", {}, 1, Languages::None, "####"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LocalizationManagerTest, WithoutAnyTextAStringIsHashesAndLogged) {
  std::filesystem::remove_all(engine().options().resources_folder / "LanguageText");
  LeaveBootScene();
  Start();
  EXPECT_EQ(LocalizationManager::GetString("play_btn"), "####");
  EXPECT_TRUE(
      log.Contains("LocalizationManager: Impossible to get a string [play_btn]. "
                   "LocalizationText is empty now!"));
}

TEST_F(LocalizationManagerTest, ACorruptPackagedTextIsReportedAndThePreviousTextStays) {
  // The entry has a key but no text, which is enough to make the whole file unreadable.
  WriteResource("LanguageText/Textrussian.json", R"({"data":[{"key":"play_btn"}]})");
  LeaveBootScene();
  Start();
  Languages::SetLanguage(Languages::Russian);
  EXPECT_TRUE(
      log.Contains("LoadableLangText: the packaged text LanguageText/Textrussian is "
                   "unreadable"));
  // An unreadable file ends in the same warning as a missing one, after the loader's own message,
  // and the lookups go on in English.
  EXPECT_EQ(Warnings("LocalizationManager: Text file for Russian not found !"), 1);
  EXPECT_EQ(TextLanguage(), Languages::English);
  EXPECT_EQ(LocalizationManager::GetString("play_btn"), "Play");
}

TEST_F(LocalizationManagerTest, MissingKeysAnswerTheDefaultOrHashes) {
  LeaveBootScene();
  Start();
  // Drops what the start has logged, so that the empty log below proves that a lookup with a
  // default reports nothing.
  log.Clear();
  EXPECT_EQ(LocalizationManager::GetString("absent", "Do you want to quit ?"),
            "Do you want to quit ?");
  EXPECT_TRUE(log.Entries().empty());
  EXPECT_EQ(LocalizationManager::GetString("absent"), "####");
  EXPECT_TRUE(log.Contains("LocalizationManager: Text with key 'absent'  does not exist ."));
}

TEST_F(LocalizationManagerTest, WithoutATextFormatNoTextIsEverLoaded) {
  settings().locale_text_format = TextFormat::none;
  LeaveBootScene();
  Start();
  // Nothing is even queued without a format, so the message checked below comes from the lookup
  // and not from a failed load.
  EXPECT_TRUE(SceneLoaderBase::loaddable_list.empty());
  EXPECT_EQ(LocalizationManager::GetString("play_btn", "designed"), "designed");
  EXPECT_EQ(LocalizationManager::GetString("play_btn"), "####");
  EXPECT_TRUE(log.Contains(
      "LocalizationManager: Localization Text format is not selected! You can select format in "
      "Window/KelvoSettings/Resource. Impossible to get a string [play_btn]."));
}

TEST_F(LocalizationManagerTest, TheObsoleteFormatIsRefusedByTheLoader) {
  settings().locale_text_format = TextFormat::Obsolete;
  // The file is in place, so its absence cannot be the reason for the refusal.
  WriteResource("LanguageText/Textenglish.csv", "Keys,English\nplay_btn,Play\n");
  LeaveBootScene();
  Start();
  Tick(3);
  EXPECT_TRUE(log.Contains("LoadableLangText: are not supported text format Obsolete"));
  EXPECT_FALSE(LocalizationManager::localization_text);
  // A refused format does not count as a missing text: no file warning follows, although no text
  // is held.
  EXPECT_EQ(Warnings("LocalizationManager: Text file for English not found !"), 0);
}

TEST_F(LocalizationManagerTest, ALanguageInLocalStorageReadsThePackagedTextOfAWebPath) {
  settings().localized_text_path = PathInfo("https://texts.example.org/LanguageText/Text", "");
  // The text path is a web address, but a language in this list is read from the packaged
  // resources, so the file written in SetUp is found.
  settings().localized_local_storage = {Languages::English};
  LeaveBootScene();
  Start();
  EXPECT_EQ(LocalizationManager::GetString("play_btn"), "Play");
}

TEST_F(LocalizationManagerTest, FileExtensionsFollowTheFormat) {
  // Single and several roots share an extension, as only the kind of file matters. The two formats
  // without one answer an empty string.
  EXPECT_EQ(LocalizationManager::FileExtension(TextFormat::JsonSingleRoot), ".json");
  EXPECT_EQ(LocalizationManager::FileExtension(TextFormat::JsonSeveralRoot), ".json");
  EXPECT_EQ(LocalizationManager::FileExtension(TextFormat::XmlSingleRoot), ".xml");
  EXPECT_EQ(LocalizationManager::FileExtension(TextFormat::XmlSeveralRoot), ".xml");
  EXPECT_EQ(LocalizationManager::FileExtension(TextFormat::none), "");
  EXPECT_EQ(LocalizationManager::FileExtension(TextFormat::Obsolete), "");
}

}  // namespace
}  // namespace Kelvo::LocalizationTests
