#include "framework/localization/languages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/localization/localization_manager.h"
#include "framework/localization/localization_resources.h"
#include "tests/framework/localization/localization_fixture.h"

namespace Kelvo::LocalizationTests {
namespace {

using namespace Languages;

class LanguagesTest : public LocalizationTest {
 protected:
  void Device(const std::string& name) { engine().device().system_language = name; }
  void Store(int value) { engine().preferences().SetInt(kCurrentLanguagePref, value); }
  // Answers -1 when nothing is stored, so a missing entry cannot pass for English (10) or Russian
  // (30).
  int Stored() { return engine().preferences().GetInt(kCurrentLanguagePref, -1); }
};

// One first run: the name the device reports, the languages on offer and the language that must
// come out. Nothing is stored, so the name and the list alone decide.
struct DetectCase {
  const char* name;
  const char* device;
  std::vector<Language> available;
  Language expected;
  friend void PrintTo(const DetectCase& c, std::ostream* out) { *out << c.name; }
};

class DetectionTest : public LanguagesTest, public ::testing::WithParamInterface<DetectCase> {};

TEST_P(DetectionTest, FirstRunStartsInTheDeviceLanguageOrItsStandIn) {
  settings().available_languages = GetParam().available;
  Device(GetParam().device);
  EXPECT_EQ(DetectLanguage(true), GetParam().expected);
  EXPECT_EQ(DetectStartLanguage(), GetParam().expected);
}

const std::vector<Language> kProduct = {English, Russian};

INSTANTIATE_TEST_SUITE_P(
    Devices, DetectionTest,
    ::testing::Values(
        DetectCase{"English", "English", kProduct, English},
        DetectCase{"Russian", "Russian", kProduct, Russian},
        DetectCase{"NameInAnyCase", "rUSSIAN", kProduct, Russian},
        DetectCase{"UkrainianSpeaksRussian", "Ukrainian", kProduct, Russian},
        DetectCase{"BelarusianSpeaksRussian", "Belarusian", kProduct, Russian},
        DetectCase{"CatalanWithoutSpanishIsEnglish", "Catalan", kProduct, English},
        DetectCase{"CatalanSpeaksSpanish", "Catalan", {English, Spanish}, Spanish},
        DetectCase{"UkrainianItselfWins", "Ukrainian", {Russian, Ukrainian}, Ukrainian},
        DetectCase{
            "ChineseSimplifiedIsNotChinese", "ChineseSimplified", {Chinese, English}, English},
        DetectCase{
            "ChineseTraditionalIsNotChinese", "ChineseTraditional", {Chinese, English}, English},
        DetectCase{"HungarianIsUnknown", "Hungarian", kProduct, English},
        DetectCase{"HindiIsNeverDetected", "Hindi", {English, Hindi}, English},
        DetectCase{"NumberIsNoName", "30", kProduct, English},
        DetectCase{"NoneIsNoName", "None", kProduct, English},
        DetectCase{"EmptyName", "", kProduct, English},
        DetectCase{"WithoutEnglishTheFirstEntry", "German", {Russian, French}, Russian},
        DetectCase{"NothingAvailableIsEnglish", "Russian", {}, English}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LanguagesTest, WithoutTheAvailabilityCheckTheDeviceLanguageIsTakenAsItIs) {
  Device("Ukrainian");
  EXPECT_EQ(DetectLanguage(false), Ukrainian);
  Device("Hindi");
  EXPECT_EQ(GetSystemLanguage(), English);
}

TEST_F(LanguagesTest, OverridesCoverOnlyTheNeighbourLanguages) {
  EXPECT_EQ(GetOverrideLanguage(Belarusian), Russian);
  EXPECT_EQ(GetOverrideLanguage(Ukrainian), Russian);
  EXPECT_EQ(GetOverrideLanguage(Catalan), Spanish);
  for (Language other : {None, English, Russian, Spanish, Chinese, Hindi, Vietnamese})
    EXPECT_EQ(GetOverrideLanguage(other), other) << ToString(other);
}

TEST_F(LanguagesTest, MainLanguageIsEnglishUnlessTheListLacksIt) {
  settings().available_languages = {Russian, English};
  EXPECT_EQ(GetMainLanguage(), English);
  // An empty list has no first entry to take, so English is the answer here as well.
  settings().available_languages = {};
  EXPECT_EQ(GetMainLanguage(), English);
  settings().available_languages = {French, Russian};
  EXPECT_EQ(GetMainLanguage(), French);
}

TEST_F(LanguagesTest, LocalStorageIndexIgnoresNone) {
  settings().localized_local_storage = {None, Russian};
  // None stands at index 0 and still answers -1, while Russian keeps its position 1: the entry is
  // ignored in the lookup but not left out of the count.
  EXPECT_EQ(IndexOfLocalStorage(None), -1);
  EXPECT_EQ(IndexOfLocalStorage(Russian), 1);
  EXPECT_EQ(IndexOfLocalStorage(English), -1);
}

TEST_F(LanguagesTest, StoredChoiceIsReturnedWithoutCheckingAvailability) {
  Device("English");
  Store(Russian);
  EXPECT_EQ(DetectLanguage(), Russian);
  Store(French);  // no longer available
  EXPECT_EQ(DetectLanguage(true), French);
  Store(999);  // names no language
  // The stored number comes back inside the enum type, so a caller of DetectLanguage can receive a
  // value that matches no enumerator.
  EXPECT_EQ(static_cast<int>(DetectLanguage(true)), 999);
}

TEST_F(LanguagesTest, StartLanguageIgnoresAStoredChoiceThatIsNotAvailable) {
  Device("Ukrainian");
  Store(English);
  EXPECT_EQ(DetectStartLanguage(), English);
  EXPECT_FALSE(log.Contains("is not available"));

  Store(French);
  EXPECT_EQ(DetectStartLanguage(), Russian);
  EXPECT_TRUE(
      log.Contains("Languages: the stored language French is not available; the device language "
                   "is used"));

  Store(999);
  EXPECT_EQ(DetectStartLanguage(), Russian);
  EXPECT_TRUE(log.Contains("the stored language 999 is not available"));
}

TEST_F(LanguagesTest, SaveSettingStoresTheNumberAndQueuesOneSave) {
  const int saves = engine().preferences().save_count();
  SaveSetting(Russian);
  SaveSetting(English);
  // The later call wins at once, 10 being English, but writing the preferences out waits for the
  // next tick. Two calls in one frame therefore raise the save count by one, not by two.
  EXPECT_EQ(Stored(), 10);
  EXPECT_EQ(engine().preferences().save_count(), saves);
  Tick();
  EXPECT_EQ(engine().preferences().save_count(), saves + 1);
}

// A development build, where SetLanguage logs its choice.
class DevelopmentLanguagesTest : public LanguagesTest {
 protected:
  DevelopmentLanguagesTest() { options.development = true; }
};

TEST_F(DevelopmentLanguagesTest, SetLanguageAsksTheStorageAndARefusalKeepsTheChoice) {
  Device("English");
  LocalizationManager::Initialize(std::make_unique<Localization::LocalizationResources>());
  ASSERT_EQ(GetLanguage(), English);

  // French is not available here. The attempt and the refusal are both logged, while the current
  // and the stored language stay English.
  SetLanguage(French);
  EXPECT_TRUE(log.Contains("Languages: SetLanguage to French"));
  EXPECT_TRUE(log.Contains("LocalizationManager: Language are not available for project French"));
  EXPECT_EQ(GetLanguage(), English);
  EXPECT_EQ(Stored(), English);

  SetLanguage(Russian);
  EXPECT_EQ(GetLanguage(), Russian);
  EXPECT_EQ(Stored(), Russian);
}

TEST_F(LanguagesTest, BeforeTheStorageExistsTheLanguageIsDetectedUnchecked) {
  Device("Ukrainian");
  // Nothing has called Initialize, so each call detects anew: the number stored below takes effect
  // on the very next call.
  EXPECT_EQ(GetLanguage(), Ukrainian);
  Store(Russian);
  EXPECT_EQ(GetLanguage(), Russian);
}

}  // namespace
}  // namespace Kelvo::LocalizationTests
