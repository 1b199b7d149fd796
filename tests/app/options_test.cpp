#include <gtest/gtest.h>

#include <filesystem>
#include <map>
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

TEST(OptionsTest, LanguageThatNamesNoLanguageIsAWarningAndDetectionGoesOn) {
  for (const char* name : {"Klingon", "None", "10", "Hindi"}) {
    int exit_code = 0;
    auto options = Parse({"--language", name}, exit_code);
    ASSERT_TRUE(options) << name;
    EXPECT_EQ(options->language, std::nullopt) << name;
    ASSERT_EQ(options->warnings.size(), 1u) << name;
    EXPECT_EQ(options->warnings[0], std::string("--language ") + name +
                                        " names no language; the device language is detected "
                                        "as usual");
  }
  int exit_code = 0;
  auto options = Parse({"--language", "russian"}, exit_code);
  ASSERT_TRUE(options);
  EXPECT_EQ(options->language, "russian") << "names are read in any case";
  EXPECT_TRUE(options->warnings.empty());
}

TEST(OptionsTest, EmptyDataFolderIsAWarningAndTheDefaultIsUsed) {
  int exit_code = 0;
  auto options = Parse({"--data", ""}, exit_code);
  ASSERT_TRUE(options);
  EXPECT_EQ(options->data_folder, DefaultDataFolder());
  EXPECT_EQ(options->warnings,
            std::vector<std::string>{"--data is empty; the default data folder " +
                                     DefaultDataFolder().string() + " is used"});
}

TEST(OptionsTest, SecondsMustBeACountableSpan) {
  int exit_code = -1;
  auto options = Parse({"--seconds", "2.5"}, exit_code);
  ASSERT_TRUE(options);
  EXPECT_EQ(options->seconds, 2.5);

  for (const char* seconds : {"nan", "inf", "1e13", "-1", "1e-320", "soon"}) {
    exit_code = -1;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(Parse({"--seconds", seconds}, exit_code)) << seconds;
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(exit_code, 2) << seconds;
    EXPECT_NE(said.find(std::string("'") + seconds + "'"), std::string::npos) << said;
  }
}

TEST(OptionsTest, EveryCommandLineErrorIsExitStatusTwo) {
  for (const std::vector<std::string>& words :
       {std::vector<std::string>{"--platform", "dos"}, std::vector<std::string>{"--frobnicate"},
        std::vector<std::string>{"--seconds"}}) {
    int exit_code = -1;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(Parse(words, exit_code)) << words[0];
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(exit_code, 2) << words[0];
  }
  int exit_code = -1;
  testing::internal::CaptureStdout();
  EXPECT_FALSE(Parse({"--help"}, exit_code));
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(exit_code, 0);
}

TEST(OptionsTest, WindowPictureSceneAndSeedAreReadWhenGiven) {
  int exit_code = 0;
  auto options = Parse({}, exit_code);
  ASSERT_TRUE(options);
  EXPECT_FALSE(options->window) << "headless by default";
  EXPECT_EQ(options->screenshot, std::nullopt);
  EXPECT_EQ(options->scene, std::nullopt);
  EXPECT_EQ(options->seed, std::nullopt);

  options =
      Parse({"--window", "--screenshot", "menu.png", "--scene", "6", "--seed", "42"}, exit_code);
  ASSERT_TRUE(options);
  EXPECT_TRUE(options->window);
  EXPECT_EQ(options->screenshot, std::filesystem::path("menu.png"));
  EXPECT_EQ(options->scene, 6);
  EXPECT_EQ(options->seed, 42u);
}

TEST(OptionsTest, WrongPicturesScenesAndSeedsAreRefused) {
  for (const std::vector<std::string>& words :
       std::vector<std::vector<std::string>>{{"--screenshot"},
                                             {"--screenshot="},
                                             {"--scene", "-1"},
                                             {"--scene", "first"},
                                             {"--seed", "-3"},
                                             {"--seed", "lucky"},
                                             {"--window=maybe"}}) {
    int exit_code = 0;
    EXPECT_FALSE(Parse(words, exit_code)) << words.back();
    EXPECT_NE(exit_code, 0) << words.back();
  }
}

TEST(OptionsTest, HostsATrustedCertificateAndLoopbackOnlyAreReadForARunAgainstLocalServers) {
  int exit_code = 0;
  auto options = Parse({}, exit_code);
  ASSERT_TRUE(options);
  EXPECT_TRUE(options->hosts.empty());
  EXPECT_TRUE(options->trusted_certificate_file.empty());
  EXPECT_FALSE(options->loopback_only);
  options = Parse({"--loopback-only"}, exit_code);
  ASSERT_TRUE(options);
  EXPECT_TRUE(options->loopback_only);

  const std::string certificate = BOMSEL_CONTENT_DIR "/ProjectSettings.json";  // any file
  options =
      Parse({"--host", "store=https://127.0.0.1:8443", "--host=promotion=https://localhost:9/Scr/",
             "--host", "store=https://127.0.0.1:8444/", "--trust-certificate", certificate},
            exit_code);
  ASSERT_TRUE(options);
  EXPECT_EQ(options->hosts,
            (std::map<std::string, std::string>{{"promotion", "https://localhost:9/Scr/"},
                                                {"store", "https://127.0.0.1:8444/"}}))
      << "the last one given holds";
  EXPECT_EQ(options->trusted_certificate_file, certificate);

  for (const std::vector<std::string>& words :
       std::vector<std::vector<std::string>>{{"--host", "store"},
                                             {"--host", "=https://127.0.0.1/"},
                                             {"--host", "store=http://127.0.0.1/"},
                                             {"--host", "store="},
                                             {"--trust-certificate", "/nonexistent/ca.pem"},
                                             {"--trust-certificate"}}) {
    exit_code = 0;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(Parse(words, exit_code)) << words.back();
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(exit_code, 2) << words.back();
  }
}

}  // namespace
}  // namespace app
