/*
 * Checks how a command line becomes an Options value, without starting a game. Parse builds an
 * argv and hands it to ParseOptions, and the tests read two results: the returned options and the
 * exit code. An empty result means the run must not start; the exit code then tells a refusal (2
 * where the exact value is checked) from --help or --version, which end with 0. A usable line with
 * a doubtful word still yields options, with the complaint kept in their warnings. Tests that
 * check or silence printed text capture the stream around the call.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/options.h"
#include "app/resources_folder.h"
#include "engine/engine.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/test_certificate.h"

namespace app {
namespace {

// Parses a command line given as words after the program's name.
std::optional<Options> Parse(std::vector<std::string> words, int& exit_code) {
  // The program's name fills argv[0], so the words under test start at index 1, as in a real
  // start. The list is taken by value, so the caller's words stay as they were for failure
  // messages.
  words.insert(words.begin(), "bomsel");
  std::vector<char*> argv;
  // By reference, because argv keeps pointers into these very strings; a loop over copies would
  // leave them dangling. For the same reason words must not change after this loop.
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
  // Not given is kept apart from any name, so the caller can tell whether to override the device
  // language at all.
  EXPECT_EQ(options->language, std::nullopt) << "the engine's default stays";
}

// A missing word and an empty one after the equals sign are both errors, unlike an unknown name,
// which is only a warning.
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

// An explicit flag beats the platform's default: the editor alone gives true, the editor with
// --development=false gives false, and android needs the flag to get true.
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

// An unknown name does not stop the run: options come back with the language unset and exactly one
// warning. A number such as 10 is not taken as a name either.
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
  // The accepted name is kept as typed, so "russian" is not rewritten to "Russian"; whoever reads
  // the option has to ignore case too.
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
  // Comparing the whole list also proves that no second warning was added.
  EXPECT_EQ(options->warnings,
            std::vector<std::string>{"--data is empty; the default data folder " +
                                     DefaultDataFolder().string() + " is used"});
}

TEST(OptionsTest, SecondsMustBeACountableSpan) {
  int exit_code = -1;
  auto options = Parse({"--seconds", "2.5"}, exit_code);
  ASSERT_TRUE(options);
  EXPECT_EQ(options->seconds, 2.5);

  // These fail for different reasons: nan and inf are not finite, 1e13 lies past the upper limit,
  // -1 is negative, 1e-320 is above zero but too short to count, and soon is no number.
  for (const char* seconds : {"nan", "inf", "1e13", "-1", "1e-320", "soon"}) {
    // Set back before each word, so that a 2 left by the previous one cannot pass for this one's.
    exit_code = -1;
    // GoogleTest allows one stderr capture at a time, so each must be ended before the next
    // begins. The check in between is an EXPECT, which goes on after a failure; an ASSERT would
    // leave the test with the capture still open.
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
  // Help also returns no options, but it is no error. Starting from -1 shows that the 0 was really
  // written by the parser.
  int exit_code = -1;
  testing::internal::CaptureStdout();
  EXPECT_FALSE(Parse({"--help"}, exit_code));
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(exit_code, 0);
}

// Scene and seed are optional values rather than plain numbers, because 0 is a valid scene and
// must differ from none given.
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

// Each number's error quotes the text and says what is wrong, as --seconds' errors do.
TEST(OptionsTest, AWrongSceneOrSeedIsSaidAsTheOtherNumbersAre) {
  // The limits are those of the types: 4294967296 is one more than a 32-bit unsigned seed holds,
  // and 2147483647 is the largest int. The long row of nines does not fit 64 bits either, yet must
  // be called too large, not malformed. A seed of -3 must be called negative, not wrap round to a
  // large number.
  const struct {
    std::vector<std::string> words;
    const char* said;
  } cases[] = {
      {{"--seed", "-3"}, "--seed: '-3' is negative"},
      {{"--seed", "lucky"}, "--seed: 'lucky' is not a whole number"},
      {{"--seed", "4294967296"}, "--seed: '4294967296' is too large (at most 4294967295)"},
      {{"--seed", "1.5"}, "--seed: '1.5' is not a whole number"},
      {{"--scene", "-1"}, "--scene: '-1' is negative"},
      {{"--scene", "first"}, "--scene: 'first' is not a whole number"},
      {{"--scene", "99999999999999999999999"},
       "--scene: '99999999999999999999999' is too large (at most 2147483647)"},
      {{"--seconds", "-1"}, "--seconds: '-1' is negative"},
  };
  for (const auto& c : cases) {
    int exit_code = 0;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(Parse(c.words, exit_code)) << c.said;
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(exit_code, 2) << c.said;
    // Only the first line has to match, and it must match whole; further lines may follow. With no
    // line break, find gives npos and substr takes all the text.
    EXPECT_EQ(said.substr(0, said.find('\n')), c.said);
  }
  // The largest seed and the smallest scene are still accepted, which pins the limits from the
  // inside.
  int exit_code = 0;
  auto options = Parse({"--seed", "4294967295", "--scene", "0"}, exit_code);
  ASSERT_TRUE(options);
  EXPECT_EQ(options->seed, 4294967295u);
  EXPECT_EQ(options->scene, 0);
}

// --version wins over the --seconds beside it: no options come back, so nothing runs, and the exit
// code is 0.
TEST(OptionsTest, VersionPrintsTheGamesVersionAndEndsTheRunWell) {
  int exit_code = -1;
  testing::internal::CaptureStdout();
  EXPECT_FALSE(Parse({"--version", "--seconds", "5"}, exit_code));
  // The version the game reports as it starts ("Bomsel 1.0.0 starting on desktop").
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "bomsel " + engine::EngineOptions().version + "\n");
  // Written out so that a changed version is noticed; program_test.cpp expects the same number in
  // the program's output.
  EXPECT_EQ(engine::EngineOptions().version, "1.0.0");
  EXPECT_EQ(exit_code, 0);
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

TEST(OptionsTest, HostsAndATrustedCertificateAreReadForARunAgainstLocalServers) {
  int exit_code = 0;
  auto options = Parse({}, exit_code);
  ASSERT_TRUE(options);
  EXPECT_TRUE(options->hosts.empty());
  EXPECT_TRUE(options->trusted_certificate_file.empty());

  const engine::testing::TemporaryFolder folder("options");
  // A real certificate is needed because the file is examined while parsing: a missing file, or
  // one without a certificate, is refused below.
  const std::string certificate =
      engine::net::testing::TestCertificate::Write(folder.path(), "local").cert.string();
  // In the joined form the first equals sign ends the option's name and the next one ends the
  // host's, giving promotion and its URL. The store is named twice, so its port 8444 replaces
  // 8443.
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

  // The host cases lack the equals sign, the name, https and the URL, in that order. An empty URL
  // is refused for the store, while program_test.cpp starts runs with an empty promotion host.
  for (const std::vector<std::string>& words : std::vector<std::vector<std::string>>{
           {"--host", "store"},
           {"--host", "=https://127.0.0.1/"},
           {"--host", "store=http://127.0.0.1/"},
           {"--host", "store="},
           {"--trust-certificate", "/nonexistent/ca.pem"},
           // A file, but no certificate in it.
           {"--trust-certificate", BOMSEL_CONTENT_DIR "/ProjectSettings.json"},
           {"--trust-certificate"}}) {
    exit_code = 0;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(Parse(words, exit_code)) << words.back();
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(exit_code, 2) << words.back();
  }
}

// Stand-ins of the phone are read as their script verbs, in the order given, so that the run can
// set them before the start; one that names no stand-in, or a word its verb refuses, is a command
// line that cannot be used.
TEST(OptionsTest, StandInsAreReadInOrderAsTheirVerbs) {
  int exit_code = 0;
  auto options = Parse({}, exit_code);
  ASSERT_TRUE(options);
  EXPECT_TRUE(options->stand_ins.empty());

  // Unlike hosts, a repeated name does not replace the earlier one: both may-rotate entries stay,
  // in order, so the later one takes effect when they are run in turn.
  options = Parse({"--stand-in", "may-rotate=on", "--stand-in=app-installed=com.kelvo.cars",
                   "--stand-in", "may-rotate=off"},
                  exit_code);
  ASSERT_TRUE(options);
  std::vector<std::string> read;
  for (const ScriptCommand& c : options->stand_ins)
    read.push_back(c.verb + " " + c.args.at(0));
  EXPECT_EQ(read, (std::vector<std::string>{"may-rotate on", "app-installed com.kelvo.cars",
                                            "may-rotate off"}));

  for (const char* wrong : {"may-rotate", "may-rotate=perhaps", "tap=Play", "=on"}) {
    exit_code = 0;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(Parse({"--stand-in", wrong}, exit_code)) << wrong;
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(exit_code, 2) << wrong;
  }
}

}  // namespace
}  // namespace app
