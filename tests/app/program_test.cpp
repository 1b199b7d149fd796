// The program bomsel run as a user runs it: its exit status and what it says, for command lines,
// scripts and surroundings that cannot be used as they stand.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/script_verbs.h"
#include "engine/io/preferences.h"
#include "tests/app/child_program.h"
#include "tests/support/temporary_folder.h"

namespace {

namespace fs = std::filesystem;

using app::testing::Outcome;
using app::testing::RunProgram;

class ProgramTest : public testing::Test {
 protected:
  ProgramTest() { fs::create_directories(folder_ / "data"); }

  fs::path Script(const std::string& text) {
    const fs::path file = folder_ / "script.txt";
    std::ofstream(file) << text;
    return file;
  }
  std::vector<std::string> With(std::vector<std::string> args) {
    args.insert(args.begin(), {"--data", (folder_ / "data").string()});
    return args;
  }

  engine::testing::TemporaryFolder folder_{"program"};
};

struct RefusedCase {
  const char* name;
  std::vector<std::string> args;  // "SCRIPT" stands for a script holding `script`
  const char* script;
  const char* message;
};

void PrintTo(const RefusedCase& c, std::ostream* out) {
  *out << c.name;
}

class ProgramRefuses : public ProgramTest, public testing::WithParamInterface<RefusedCase> {};

TEST_P(ProgramRefuses, WithExitStatusTwoAndAClearMessage) {
  std::vector<std::string> args = GetParam().args;
  for (std::string& word : args) {
    if (word == "SCRIPT")
      word = Script(GetParam().script).string();
    if (word.rfind("FOLDER", 0) == 0)
      word.replace(0, 6, folder_.path().string());
  }
  const Outcome outcome = RunProgram(With(args));
  EXPECT_EQ(outcome.signal, 0) << outcome.output;
  EXPECT_EQ(outcome.exit_status, 2) << outcome.output;
  std::string message = GetParam().message;
  if (const size_t at = message.find("FOLDER"); at != std::string::npos)
    message.replace(at, 6, folder_.path().string());
  EXPECT_NE(outcome.output.find(message), std::string::npos) << outcome.output;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProgramRefuses,
    testing::Values(
        RefusedCase{
            "ScriptIsAFolder", {"--script", "FOLDER"}, "", "cannot read FOLDER: it is a folder"},
        RefusedCase{"ScriptIsMissing",
                    {"--script", "FOLDER/none.txt"},
                    "",
                    "cannot read FOLDER/none.txt: No such file or directory"},
        // Read whole, an endless file took gigabytes before it failed.
        RefusedCase{"ScriptIsEndless",
                    {"--script", "/dev/zero"},
                    "",
                    "cannot read /dev/zero: it is larger than 1048576 bytes"},
        RefusedCase{"FramesPastAnInt",
                    {"--script", "SCRIPT"},
                    "frames 3000000000\n",
                    "script line 1: frames takes a whole number from 0 to 2147483647, not "
                    "'3000000000'"},
        RefusedCase{"WaitBelowAMicrosecond",
                    {"--script", "SCRIPT"},
                    "frames 1\nwait 1e-320\n",
                    "script line 2: wait time '1e-320' is shorter than a microsecond"},
        RefusedCase{"WaitTooLong",
                    {"--script", "SCRIPT"},
                    "wait 1e308\n",
                    "script line 1: wait time '1e308' is too long"},
        RefusedCase{"HugeExpectedInteger",
                    {"--script", "SCRIPT"},
                    "expect-pref int K 1e30\n",
                    "script line 1: expect-pref int takes a whole number"},
        RefusedCase{"SecondsNaN", {"--seconds", "nan"}, "", "--seconds: 'nan' is not a number"},
        RefusedCase{"SeedNegative", {"--seed", "-3"}, "", "--seed: '-3' is negative"},
        RefusedCase{"HostOverPlainHttp",
                    {"--host", "store=http://127.0.0.1/"},
                    "",
                    "--host: 'http://127.0.0.1/' is refused: https is required"},
        // Taken before, it failed every request later as a TLS error.
        RefusedCase{"CertificateFileWithoutACertificate",
                    {"--trust-certificate", "SCRIPT"},
                    "not a certificate\n",
                    "--trust-certificate: FOLDER/script.txt holds no PEM certificate"},
        RefusedCase{"SecondsTooLong",
                    {"--seconds", "1e13"},
                    "",
                    "--seconds: '1e13' is too long (at most 4.6e+12 seconds)"}),
    [](const testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });

TEST_F(ProgramTest, UnusableOptionsAndFoldersAreOneLineEachAndTheRunGoesOn) {
  // A file where the cache folder should be.
  std::ofstream(folder_ / "data" / "cache") << "not a folder";
  const Outcome outcome =
      RunProgram(With({"--language", "Klingon", "--seconds", "0.5", "--log-level", "warning"}));
  EXPECT_EQ(outcome.exit_status, 0) << outcome.output;
  EXPECT_NE(outcome.output.find("bomsel: --language Klingon names no language; the device "
                                "language is detected as usual"),
            std::string::npos)
      << outcome.output;
  EXPECT_NE(outcome.output.find("bomsel: cannot create the cache folder " +
                                (folder_ / "data" / "cache").string() + " ("),
            std::string::npos)
      << outcome.output;
}

TEST_F(ProgramTest, ScriptHelpListsEveryVerbWithItsWordsAndHelpAndEndsWell) {
  // With a run of no time, so that a program deaf to the option ends at once.
  const Outcome outcome = RunProgram(With({"--script-help", "--seconds", "0"}));
  EXPECT_EQ(outcome.exit_status, 0) << outcome.output;
  EXPECT_EQ(outcome.output.find("is active (build position"), std::string::npos)
      << "the game started:\n"
      << outcome.output;
  for (const app::ScriptVerb& verb : app::ScriptVerbs()) {
    std::string usage = "\n  " + std::string(verb.name);
    if (!verb.arguments.empty())
      usage += " " + std::string(verb.arguments);
    const size_t at = outcome.output.find(usage);
    ASSERT_NE(at, std::string::npos) << usage << " in\n" << outcome.output;
    const size_t help = outcome.output.find_first_not_of(" \n", at + usage.size());
    EXPECT_EQ(outcome.output.compare(help, verb.help.size(), verb.help), 0)
        << verb.name << "'s help after it in\n"
        << outcome.output;
  }
}

TEST_F(ProgramTest, VersionIsPrintedAndNothingRuns) {
  const Outcome outcome = RunProgram(With({"--version", "--seconds", "5"}));
  EXPECT_EQ(outcome.exit_status, 0) << outcome.output;
  EXPECT_EQ(outcome.output, "bomsel 1.0.0\n");
}

// A data folder that cannot be one: the promotion cache's folder cannot be made, which is one
// exception line; a blank line and "^^^" used to follow it.
TEST_F(ProgramTest, AnUnusableDataFolderIsOneLineForThePromotionCacheAndTheRunGoesOn) {
  std::ofstream(folder_ / "a file") << "not a folder";
  for (const fs::path& data : {folder_ / "a file", folder_ / "a file" / "under"}) {
    SCOPED_TRACE(data.string());
    const Outcome outcome =
        RunProgram({"--data", data.string(), "--seconds", "0.5", "--log-level", "warning"});
    EXPECT_EQ(outcome.exit_status, 0) << outcome.output;
    const std::string line = "EXCEPTION CatchedException: PromoModule filesystem_error - ";
    const size_t at = outcome.output.find(line);
    ASSERT_NE(at, std::string::npos) << outcome.output;
    const size_t end = outcome.output.find('\n', at);
    EXPECT_NE(outcome.output.substr(at, end - at).find((data / "KelvoPromo").string()),
              std::string::npos)
        << outcome.output;
    EXPECT_EQ(outcome.output.find("^^^"), std::string::npos) << outcome.output;
    EXPECT_EQ(outcome.output.find("\n \n"), std::string::npos) << outcome.output;
    EXPECT_EQ(outcome.output.find("\n            \n"), std::string::npos) << outcome.output;
  }
}

// A window nobody can see is refused, not opened off-screen without a word.
TEST_F(ProgramTest, AWindowWithoutADisplayIsExitStatusTwo) {
  std::map<std::string, std::string> kept;
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
    if (const char* value = std::getenv(name))
      kept[name] = value;
    ::unsetenv(name);
  }
  const Outcome outcome = RunProgram(With({"--window", "--seconds", "1"}));
  for (const auto& [name, value] : kept)
    ::setenv(name.c_str(), value.c_str(), 1);
  EXPECT_EQ(outcome.exit_status, 2) << outcome.output;
  EXPECT_NE(outcome.output.find("Window: no display to open a window on"), std::string::npos)
      << outcome.output;
}

// Sets an environment variable for the programs a test starts, and takes it away after.
class ChildEnvironment {
 public:
  ChildEnvironment(const char* name, const std::string& value) : name_(name) {
    ::setenv(name, value.c_str(), 1);
  }
  ~ChildEnvironment() { ::unsetenv(name_); }
  ChildEnvironment(const ChildEnvironment&) = delete;
  ChildEnvironment& operator=(const ChildEnvironment&) = delete;

 private:
  const char* name_;
};

// The libraries only a window, a picture's texts, a recording or a request need, by the file
// names the program loads them by.
const std::vector<std::string> kLibrariesLoadedWhenNeeded = {
    "libSDL2-2.0.so.0", "libSDL2_ttf-2.0.so.0", "libsndfile.so.1",
    "libcurl.so.4",     "libssl.so.3",          "libcrypto.so.3"};

// A second's run that sends no request: the computer too asks for the promotion list, unless its
// host is left empty.
const std::vector<std::string> kNoRequest = {"--seconds", "1", "--host", "promotion="};

// A run that shows no window, sets no text in a picture, plays no recording and sends no request
// loads none of their libraries: the dynamic linker lists every file it loads.
TEST_F(ProgramTest, ARunThatNeedsNoWindowTextRecordingOrRequestLoadsNoneOfTheirLibraries) {
  ChildEnvironment listed("LD_DEBUG", "files");
  const Outcome headless = RunProgram(With(kNoRequest));
  ASSERT_EQ(headless.exit_status, 0) << headless.output;
  // The C library is loaded by every build, whatever else it carries inside itself.
  ASSERT_NE(headless.output.find("file=libc.so.6"), std::string::npos)
      << "the dynamic linker lists no files:\n"
      << headless.output;
  for (const std::string& library : kLibrariesLoadedWhenNeeded)
    EXPECT_EQ(headless.output.find("file=" + library), std::string::npos) << headless.output;
  // A picture's texts are set by the font library, which is loaded for it.
  const Outcome picture =
      RunProgram(With({"--seconds", "0.5", "--screenshot", (folder_ / "menu.png").string()}));
  ASSERT_EQ(picture.exit_status, 0) << picture.output;
  EXPECT_NE(picture.output.find("file=libSDL2_ttf-2.0.so.0"), std::string::npos) << picture.output;
}

// On a machine without those libraries (here a file of none of their bytes is found first), a
// run that needs none of them plays as ever, and one that needs one says so in one line and goes
// on as documented: a window is exit status 2, a picture has its boxes without texts, and the
// phone's requests fail quietly, their sums missing.
TEST_F(ProgramTest, WithoutTheLibrariesLoadedWhenNeededEachNeedIsOneErrorLine) {
  const fs::path none = folder_ / "no_libraries";
  fs::create_directories(none);
  for (const std::string& library : kLibrariesLoadedWhenNeeded)
    std::ofstream(none / library).flush();
  ChildEnvironment missing("LD_LIBRARY_PATH", none.string());

  const Outcome headless = RunProgram(With(kNoRequest));
  EXPECT_EQ(headless.exit_status, 0) << headless.output;
  EXPECT_EQ(headless.output.find("ERROR"), std::string::npos) << headless.output;

  const Outcome window = RunProgram(With({"--window", "--seconds", "1"}));
  EXPECT_EQ(window.exit_status, 2) << window.output;
  EXPECT_NE(window.output.find("Window: cannot load libSDL2-2.0.so.0 (" +
                               (none / "libSDL2-2.0.so.0").string() + ": file too short)"),
            std::string::npos)
      << window.output;

  const auto said_once = [](const Outcome& outcome, const std::string& text) {
    const size_t line = outcome.output.find(text);
    return line != std::string::npos && outcome.output.find(text, line + 1) == std::string::npos;
  };
  const fs::path menu = folder_ / "menu.png";
  const Outcome picture = RunProgram(With({"--seconds", "1", "--screenshot", menu.string()}));
  EXPECT_EQ(picture.exit_status, 0) << picture.output;
  EXPECT_TRUE(fs::is_regular_file(menu));
  EXPECT_TRUE(said_once(picture, "Renderer: cannot load libSDL2-2.0.so.0")) << picture.output;

  // The phone's first requests each want a sum; the line is said once all the same.
  const Outcome phone = RunProgram(With({"--platform", "android", "--seconds", "1"}));
  EXPECT_EQ(phone.exit_status, 0) << phone.output;
  EXPECT_TRUE(said_once(phone, "Md5Hex: cannot load libcrypto.so.3")) << phone.output;
}

// Opens the store once as the game does and keeps a save in its write-ahead log, as a run that
// died right after saving leaves it: the next save appends to that log.
void LeaveASaveInTheLog(const fs::path& data, size_t bytes) {
  const pid_t child = ::fork();
  if (child == 0) {
    auto prefs = engine::Preferences::Open(data);
    prefs->SetString("filler", std::string(bytes, 'x'));
    ::_exit(prefs->Save() ? 0 : 1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

TEST_F(ProgramTest, AWritePastTheFileSizeLimitIsASaveErrorAndTheRunGoesOn) {
  // The store's log already reaches past the limit, which leaves room for SQLite's 32 KiB index.
  constexpr rlim_t kLimit = 64 * 1024;
  LeaveASaveInTheLog(folder_ / "data", 100 * 1024);
  ASSERT_GT(fs::file_size(folder_ / "data" / "prefs.sqlite-wal"), kLimit);

  const Outcome outcome = RunProgram(
      With({"--script", Script("frames 2\npause\nresume\nexpect-scene InitScene\nquit\n").string(),
            "--log-level", "error"}),
      kLimit);
  EXPECT_EQ(outcome.signal, 0) << outcome.output;
  EXPECT_EQ(outcome.exit_status, 0) << outcome.output;
  // Said as the limit it is, once for the pause and once for the quit.
  const std::string said = "Preferences: cannot save to " +
                           (folder_ / "data" / "prefs.sqlite").string() +
                           ": the file would grow past the file-size limit of this process";
  EXPECT_NE(outcome.output.find(said + " (saving on pause)"), std::string::npos) << outcome.output;
  EXPECT_NE(outcome.output.find(said + " (saving on quit)"), std::string::npos) << outcome.output;
  EXPECT_EQ(outcome.output.find("SQL logic error"), std::string::npos) << outcome.output;
}

// A store made afresh under a small file-size limit said whatever SQLite met next: "SQL logic
// error (no such table: prefs)" or "disk I/O error".
TEST_F(ProgramTest, AStoreThatCannotBeMadeUnderTheFileSizeLimitSaysSo) {
  for (const rlim_t limit : {rlim_t{1024}, rlim_t{8 * 1024}, rlim_t{16 * 1024}}) {
    SCOPED_TRACE(limit);
    fs::remove_all(folder_ / "data");
    fs::create_directories(folder_ / "data");
    const Outcome outcome = RunProgram(With({"--seconds", "0.5", "--log-level", "error"}), limit);
    EXPECT_EQ(outcome.signal, 0) << outcome.output;
    EXPECT_EQ(outcome.exit_status, 0) << outcome.output;
    EXPECT_NE(outcome.output.find("Preferences: cannot write " +
                                  (folder_ / "data" / "prefs.sqlite").string() +
                                  " (the file would grow past the file-size limit of this "
                                  "process); "),
              std::string::npos)
        << outcome.output;
    EXPECT_EQ(outcome.output.find("SQL logic error"), std::string::npos) << outcome.output;
    EXPECT_EQ(outcome.output.find("disk I/O error"), std::string::npos) << outcome.output;
  }
}

// A picture that cannot be written whole says why and leaves no file behind. The menu's picture
// is larger than the limit; the store is not.
TEST_F(ProgramTest, AScreenshotPastTheFileSizeLimitSaysSoAndLeavesNoFile) {
  const fs::path picture = folder_ / "last.png";
  const Outcome outcome =
      RunProgram(With({"--seconds", "3", "--screenshot", picture.string(), "--log-level", "error"}),
                 32 * 1024);
  EXPECT_EQ(outcome.signal, 0) << outcome.output;
  EXPECT_EQ(outcome.exit_status, 1) << outcome.output;
  EXPECT_NE(
      outcome.output.find("screenshot: cannot write " + picture.string() + ": File too large"),
      std::string::npos)
      << outcome.output;
  EXPECT_FALSE(fs::exists(picture));
  EXPECT_FALSE(fs::exists(picture.string() + ".part"));
}

// The menu's sound switch, as a player leaves it, holds after the program is started again.
TEST_F(ProgramTest, TheSoundSwitchOfTheMenuHoldsAfterARestart) {
  const Outcome first = RunProgram(With({"--script", Script("wait-scene MainMenu 5\n"
                                                            "wait 1\n"
                                                            "tap SoundToggle\n"
                                                            "frames 2\n"
                                                            "expect-active SoundToggleMark\n"
                                                            "quit\n")
                                                         .string()}));
  ASSERT_EQ(first.exit_status, 0) << first.output;
  const Outcome again = RunProgram(With({"--script", Script("wait-scene MainMenu 5\n"
                                                            "wait 1\n"
                                                            "expect-pref int mutedFX 1\n"
                                                            "expect-pref int mutedMUSIC 1\n"
                                                            "expect-active SoundToggleMark\n"
                                                            "tap SoundToggle\n"
                                                            "frames 2\n"
                                                            "quit\n")
                                                         .string()}));
  ASSERT_EQ(again.exit_status, 0) << again.output;
  const Outcome third = RunProgram(With(
      {"--script", Script("wait-scene MainMenu 5\nexpect-pref int mutedFX 0\nquit\n").string()}));
  EXPECT_EQ(third.exit_status, 0) << third.output;
}

}  // namespace
