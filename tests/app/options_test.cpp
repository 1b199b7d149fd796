#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/options.h"
#include "app/resources_folder.h"

namespace app {
namespace {

// Parses a command line given as words after the program's name.
std::optional<Options> Parse(std::vector<std::string> words, int& exit_code) {
  words.insert(words.begin(), "bomsel");
  std::vector<char*> argv;
  for (std::string& word : words)
    argv.push_back(word.data());
  return ParseOptions(static_cast<int>(argv.size()), argv.data(), exit_code);
}

TEST(OptionsTest, LanguageSetsTheDeviceLanguageWhenGiven) {
  int exit_code = 0;
  auto options = Parse({"--language", "Russian"}, exit_code);
  ASSERT_TRUE(options);
  EXPECT_EQ(options->language, "Russian");

  options = Parse({"--language=English", "--seconds", "1"}, exit_code);
  ASSERT_TRUE(options);
  EXPECT_EQ(options->language, "English");

  options = Parse({}, exit_code);
  ASSERT_TRUE(options);
  EXPECT_EQ(options->language, std::nullopt) << "the engine's default stays";
}

TEST(OptionsTest, LanguageNeedsAName) {
  for (const std::vector<std::string>& words :
       {std::vector<std::string>{"--language"}, std::vector<std::string>{"--language="}}) {
    int exit_code = 0;
    EXPECT_FALSE(Parse(words, exit_code)) << words.back();
    EXPECT_NE(exit_code, 0) << words.back();
  }
}

TEST(OptionsTest, ResourcesAreBesideTheProgramUnlessNamed) {
  int exit_code = 0;
  auto options = Parse({}, exit_code);
  ASSERT_TRUE(options);
  EXPECT_EQ(options->resources_folder, ResourcesBeside(ProgramFolder(nullptr)));
  EXPECT_EQ(options->resources_folder.filename(), "resources");

  options = Parse({"--resources", "/opt/bomsel/data"}, exit_code);
  ASSERT_TRUE(options);
  EXPECT_EQ(options->resources_folder, "/opt/bomsel/data");
}

TEST(OptionsTest, DevelopmentIsOnInTheEditorUnlessTurnedOff) {
  const struct {
    std::vector<std::string> words;
    bool development;
  } cases[] = {
      {{}, false},
      {{"--development"}, true},
      {{"--platform", "android", "--development"}, true},
      {{"--platform", "editor"}, true},
      {{"--platform", "editor", "--development=false"}, false},
  };
  for (const auto& c : cases) {
    int exit_code = 0;
    auto options = Parse(c.words, exit_code);
    ASSERT_TRUE(options);
    EXPECT_EQ(options->development, c.development) << ::testing::PrintToString(c.words);
  }
}

}  // namespace
}  // namespace app
