/*
 * Looks up voice clips by name through LocalizationManager. The clips of the current language come
 * first, then the language-free ones, and letter case does not matter. PackageClips writes the
 * clip list that Start's storage reads, so it has to run first; a change of language swaps the
 * language's table.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"
#include "framework/localization/languages.h"
#include "framework/localization/localization_manager.h"
#include "framework/localization/localization_resources.h"
#include "tests/framework/localization/localization_fixture.h"

namespace Kelvo::LocalizationTests {
namespace {

class VoiceClipsTest : public LocalizationTest {
 protected:
  void SetUp() override {
    LocalizationTest::SetUp();
    engine().device().system_language = "English";
  }
  // The argument is pasted into the JSON as it is, so it must be a complete array such as
  // ["Click"] or []. The English group holds one name in two spellings, so Start logs a duplicate
  // in each test that runs it in English.
  void PackageClips(const std::string& non_language_clips) {
    WriteResource("Sounds/clips.json", R"({"groups": [
      {"folder": "Sounds/MultiLanguage/English", "length": 1,
       "clips": ["Kd-101_Hello", "Only_English", "kd-101_HELLO"]},
      {"folder": "Sounds/MultiLanguage/Russian", "length": 2, "clips": ["Kd-101_Hello"]},
      {"folder": "Sounds/NonLanguage", "length": 3, "clips": )" +
                                           non_language_clips + R"(}]})");
  }
  void Start() {
    LocalizationManager::Initialize(std::make_unique<Localization::LocalizationResources>());
  }
  // The tests compare pointers, which works because loading the same path again gives the same
  // clip object.
  std::shared_ptr<engine::AudioClip> Packaged(const std::string& path) {
    return engine().resources().LoadClip(path);
  }
};

TEST_F(VoiceClipsTest, ALanguageClipIsFoundInAnyCaseBeforeTheLanguageFreeOne) {
  PackageClips(R"(["KD-101_hello", "Click"])");
  Start();
  const auto english = Packaged("Sounds/MultiLanguage/English/Kd-101_Hello");
  // Without this, two missing clips would compare equal as null and the checks below would pass.
  ASSERT_TRUE(english);
  EXPECT_EQ(LocalizationManager::GetSound("kd-101_hello"), english);
  EXPECT_EQ(LocalizationManager::GetSound("KD-101_HELLO"), english);
  EXPECT_EQ(LocalizationManager::GetSound("click"), Packaged("Sounds/NonLanguage/Click"));

  Languages::SetLanguage(Languages::Russian);
  EXPECT_EQ(LocalizationManager::GetSound("Kd-101_Hello"),
            Packaged("Sounds/MultiLanguage/Russian/Kd-101_Hello"));
  // The English-only clip left with its language; the language-free table has no such name.
  EXPECT_EQ(LocalizationManager::GetSound("Only_English"), nullptr);
  EXPECT_TRUE(log.Contains("LocalizationManager: Sound [Only_English] not found!"));
}

TEST_F(VoiceClipsTest, NamesDifferingOnlyInCaseKeepTheFirstClip) {
  PackageClips("[]");
  Start();
  EXPECT_EQ(LocalizationManager::GetSound("KD-101_HELLO"),
            Packaged("Sounds/MultiLanguage/English/Kd-101_Hello"));
  // The second spelling is reported once and not added; the first stays under the shared name.
  ASSERT_EQ(ExceptionMessages().size(), 1u);
  EXPECT_EQ(ExceptionMessages()[0].rfind("LocalizationManager: Can't add sound [kd-101_HELLO]", 0),
            0u);
}

TEST_F(VoiceClipsTest, WithoutLanguageFreeClipsAMissingNameIsSilent) {
  PackageClips("[]");
  Start();
  // Drops the duplicate's message from Start, which would otherwise break the check for an empty
  // log.
  log.Clear();
  EXPECT_EQ(LocalizationManager::GetSound("nowhere"), nullptr);
  EXPECT_TRUE(log.Entries().empty());
}

TEST_F(VoiceClipsTest, WithLanguageFreeClipsAMissingNameIsAnError) {
  PackageClips(R"(["Click"])");
  Start();
  EXPECT_EQ(LocalizationManager::GetSound("nowhere"), nullptr);
  EXPECT_EQ(log.Count("LocalizationManager: Sound [nowhere] not found!"), 1);
}

// Start is not called, so there is no storage although the clips are packaged.
TEST_F(VoiceClipsTest, WithoutAStorageNoClipIsFound) {
  PackageClips(R"(["Click"])");
  EXPECT_EQ(LocalizationManager::GetSound("Click"), nullptr);
  EXPECT_TRUE(log.Contains("LocalizationManager: storage is not initialized!"));
}

}  // namespace
}  // namespace Kelvo::LocalizationTests
