/*
 * Follows a language's text from the loopback server or the cache file into LocalizationManager,
 * and checks what happens when either source fails. A test prepares the answers and cache files
 * first, then leaves the boot scene and calls Start, since loading begins there; ticking carries
 * the download on. The outcome is read from the text in use, the server's hit counts, the cache
 * files and the log. A path that was never given to Serve answers 404 but still counts as a hit.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "framework/localization/languages.h"
#include "framework/localization/loadable_lang_text.h"
#include "tests/framework/localization/text_download_fixture.h"

namespace Kelvo::LocalizationTests {
namespace {

namespace fs = std::filesystem;

const char* const kEnglish = "/texts/Textenglish.json";
const char* const kRussian = "/texts/Textrussian.json";

// What the text's loading wrote, in order: the job's lines and the result handler's.
std::vector<std::string> LoadLines(const engine::LogCapture& log) {
  std::vector<std::string> lines;
  for (const engine::LogEntry& entry : log.Entries()) {
    // Lines from other parts of the engine are left out, so a test can compare the whole list and
    // notice one line too many.
    if (entry.message.starts_with("LoadableLangText") ||
        entry.message.starts_with("LocalizationManager: Text file"))
      lines.push_back(entry.message);
  }
  return lines;
}

TEST_F(TextDownloadTest, DownloadsTheTextOverTrustedHttpsAndCachesItAFrameLater) {
  Serve(kEnglish, JsonText("Play"));
  LeaveBootScene();
  Start();
  // Waits for the text and not for the end of the job: the job is still running in this frame,
  // which lets the test see that the cache file is not written yet.
  ASSERT_TRUE(TickUntil([] { return LocalizationManager::localization_text != nullptr; }));
  EXPECT_EQ(Text(), "Play");
  EXPECT_EQ(LocalizationManager::localization_text->loaded_lang(), Languages::English);
  EXPECT_FALSE(fs::exists(CacheFile("Textenglish1.0.0.t")));
  // The job ends after it has written the cache file, so the file can be read from here on.
  ASSERT_TRUE(TickUntilLoaded());
  EXPECT_EQ(ReadFile(CacheFile("Textenglish1.0.0.t")), JsonText("Play"));
  EXPECT_EQ(Hits(kEnglish), 1);
}

TEST_F(TextDownloadTest, ACachedTextOfThisVersionIsUsedWithoutADownload) {
  // Nothing is served here, so a request would get a 404 and the text could come from nowhere but
  // this file.
  WriteFile(CacheFile("Textenglish1.0.0.t"), JsonText("Cached"));
  LeaveBootScene();
  Start();
  // Read before any tick: a cached text is in place when Start returns.
  EXPECT_EQ(Text(), "Cached");
  // Gives a late request a few frames to show up in the hit count.
  Tick(5);
  EXPECT_EQ(Hits(kEnglish), 0);
}

class TextDownloadNewVersionTest : public TextDownloadTest {
 protected:
  // The version is part of the cache file's name, so a file written for 1.0.0 is not found by
  // 2.0.0 and needs no version check of its contents.
  TextDownloadNewVersionTest() { options.version = "2.0.0"; }
};

TEST_F(TextDownloadNewVersionTest, ANewApplicationVersionDownloadsAgain) {
  WriteFile(CacheFile("Textenglish1.0.0.t"), JsonText("Old"));
  Serve(kEnglish, JsonText("New"));
  LeaveBootScene();
  Start();
  ASSERT_TRUE(TickUntilLoaded());
  EXPECT_EQ(Text(), "New");
  EXPECT_EQ(Hits(kEnglish), 1);
  EXPECT_EQ(ReadFile(CacheFile("Textenglish2.0.0.t")), JsonText("New"));
}

TEST_F(TextDownloadTest, ACorruptCacheIsDeletedLoggedAndDownloadedAgain) {
  // JSON cut off in the middle of an entry, as a half-written file would be.
  WriteFile(CacheFile("Textenglish1.0.0.t"), "{\"data\": [{\"key\"");
  Serve(kEnglish, JsonText("Fresh"));
  LeaveBootScene();
  Start();
  // Checked before the first tick: the broken file is found and deleted inside Start, ahead of the
  // download's answer.
  EXPECT_TRUE(log.Contains("LoadableLangText: the cached text " +
                           CacheFile("Textenglish1.0.0.t").string() + " is unreadable"));
  EXPECT_FALSE(fs::exists(CacheFile("Textenglish1.0.0.t")));
  ASSERT_TRUE(TickUntilLoaded());
  EXPECT_EQ(Text(), "Fresh");
  EXPECT_EQ(ReadFile(CacheFile("Textenglish1.0.0.t")), JsonText("Fresh"));
}

TEST_F(TextDownloadTest, AMalformedDownloadIsDroppedAndThePreviousTextStays) {
  Serve(kEnglish, JsonText("Play"));
  // Sent with status 200, so the answer passes as a download and fails only when it is parsed.
  Serve(kRussian, "<html><body>Service Unavailable</body></html>");
  LeaveBootScene();
  Start();
  ASSERT_TRUE(TickUntilLoaded());
  ASSERT_EQ(Text(), "Play");
  // Makes both Russian sources bad. It is written after the English text has loaded, and the
  // language change below is what reads it.
  WriteFile(CacheFile("Textrussian1.0.0.t"), "not a text");

  Languages::SetLanguage(Languages::Russian);
  ASSERT_TRUE(TickUntilLoaded());
  Tick(2);
  // The language and the text in use can differ: the player's language is Russian now, while the
  // text and its loaded_lang stay English.
  EXPECT_EQ(LocalizationManager::GetLanguage(), Languages::Russian);
  EXPECT_EQ(Text(), "Play");
  EXPECT_EQ(LocalizationManager::localization_text->loaded_lang(), Languages::English);
  EXPECT_TRUE(log.Contains("LoadableLangText: the downloaded text " +
                           settings().localized_text_path.prefix +
                           "russian.json is unreadable (JSON text is not valid JSON); it is "
                           "dropped, not cached"));
  EXPECT_TRUE(log.Contains("LocalizationManager: Text file for Russian not found !"));
  EXPECT_FALSE(fs::exists(CacheFile("Textrussian1.0.0.t")));
  EXPECT_EQ(Hits(kEnglish), 1);  // the main language's text is in place already
}

// On a Russian device whose text is not served: the main language's text is downloaded once
// instead; when that fails too, nothing is asked for again. A failed download is the result
// handler's warning alone.
struct MissingDownload {
  const char* name;
  bool english_served;
  // "none" is the default that Text() passes to GetString, so it stands for no text at all.
  const char* play_btn;
  // 0 or 1: whether a second warning, for English, follows the Russian one.
  int english_warnings;
  friend void PrintTo(const MissingDownload& c, std::ostream* out) { *out << c.name; }
};

class MissingDownloadTest : public TextDownloadTest,
                            public ::testing::WithParamInterface<MissingDownload> {};

TEST_P(MissingDownloadTest, LoadsTheMainLanguageOnce) {
  engine().device().system_language = "Russian";
  if (GetParam().english_served)
    Serve(kEnglish, JsonText("Play"));
  LeaveBootScene();
  Start();
  ASSERT_TRUE(TickUntilLoaded());
  // Ten more frames in which a repeated request would raise the hit counts below.
  Tick(10);
  EXPECT_EQ(Text(), GetParam().play_btn);
  EXPECT_EQ(Hits(kRussian), 1);
  // Holds in both cases, because the server counts a request before it looks for an answer.
  EXPECT_EQ(Hits(kEnglish), 1);
  std::vector<std::string> expected = {"LocalizationManager: Text file for Russian not found !"};
  if (GetParam().english_warnings)
    expected.push_back("LocalizationManager: Text file for English not found !");
  EXPECT_EQ(LoadLines(log), expected);
}

INSTANTIATE_TEST_SUITE_P(Fallbacks, MissingDownloadTest,
                         ::testing::Values(MissingDownload{"RussianMissing", true, "Play", 0},
                                           MissingDownload{"BothMissing", false, "none", 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextDownloadTest, AnAnswerOverTheSizeCapIsNoTextAndOnlyTheHandlersWarning) {
  // The filler alone is as long as the cap, so the JSON around it takes the body over. The body is
  // valid JSON, which leaves its size as the one reason to refuse it.
  const std::string huge(LoadableLangText::kMaxDownloadBytes, 'x');
  Serve(kEnglish, JsonText(huge));
  LeaveBootScene();
  Start();
  ASSERT_TRUE(TickUntilLoaded());
  EXPECT_EQ(Text(), "none");
  EXPECT_EQ(LoadLines(log),
            std::vector<std::string>{"LocalizationManager: Text file for English not found !"});
  EXPECT_FALSE(fs::exists(CacheFile("Textenglish1.0.0.t")));
}

// A development run also says why a download gave no text, in one line before the handler's
// warning; its address is shown with any query values masked.
class TextDownloadInDevelopmentTest : public TextDownloadTest {
 protected:
  TextDownloadInDevelopmentTest() { options.development = true; }

  // The development run's line of a failed download of `language`'s text.
  std::string FailedLine(const std::string& language) {
    // The address is the path's prefix, the language in lower case and ".json"; the caller appends
    // the reason.
    return "LoadableLangText: the download of " + settings().localized_text_path.prefix + language +
           ".json failed: ";
  }
};

struct FailedDownload {
  const char* name;
  int status;
  std::string body;
  std::string why;  // how the line ends (its beginning, for a client error)
  friend void PrintTo(const FailedDownload& c, std::ostream* out) { *out << c.name; }
};

class FailedDownloadTest : public TextDownloadInDevelopmentTest,
                           public ::testing::WithParamInterface<FailedDownload> {};

TEST_P(FailedDownloadTest, SaysWhyInOneLineBeforeTheHandlersWarning) {
  Serve(kEnglish, GetParam().body, GetParam().status);
  LeaveBootScene();
  Start();
  ASSERT_TRUE(TickUntilLoaded());
  Tick(2);
  EXPECT_EQ(Text(), "none");
  const std::vector<std::string> lines = LoadLines(log);
  // Asserted, not expected, because the next lines index both entries.
  ASSERT_EQ(lines.size(), 2u);
  // rfind from position 0 tests for a beginning, so a client error may add details after its name.
  EXPECT_EQ(lines[0].rfind(FailedLine("english") + GetParam().why, 0), 0u) << lines[0];
  EXPECT_EQ(lines[1], "LocalizationManager: Text file for English not found !");
  EXPECT_FALSE(fs::exists(CacheFile("Textenglish1.0.0.t")));
}

// The 404 has an empty body and still reports its status, so the status is judged before the
// emptiness of the answer.
INSTANTIATE_TEST_SUITE_P(
    Answers, FailedDownloadTest,
    ::testing::Values(FailedDownload{"NotFound", 404, "", "HTTP 404"},
                      FailedDownload{"ServerError", 500, "down", "HTTP 500"},
                      FailedDownload{"Empty", 200, "", "the answer is empty"},
                      FailedDownload{
                          "OverTheSizeCap", 200,
                          JsonText(std::string(LoadableLangText::kMaxDownloadBytes, 'x')),
                          "TooLarge"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextDownloadInDevelopmentTest, AnUntrustedServerGivesNoText) {
  // Replaces the certificate that SetUp made the client trust with none. The handshake then fails
  // before a request reaches the server's handler, hence no hit.
  engine().http().TrustCertificateFile({});
  Serve(kEnglish, JsonText("Play"));
  LeaveBootScene();
  Start();
  ASSERT_TRUE(TickUntilLoaded());
  EXPECT_EQ(Text(), "none");
  EXPECT_TRUE(log.Contains(FailedLine("english") + "TlsFailure"));
  EXPECT_EQ(Hits(kEnglish), 0);
}

TEST_F(TextDownloadInDevelopmentTest, TheAddressOfTheLineHasItsQueryValuesMasked) {
  // Keeps the server's prefix and changes what follows the language. Nothing is served, so the
  // download fails with a 404 and its address gets logged.
  settings().localized_text_path =
      PathInfo(settings().localized_text_path.prefix, ".json?token=s3cret&v=");
  LeaveBootScene();
  Start();
  ASSERT_TRUE(TickUntilLoaded());
  EXPECT_TRUE(log.Contains("LoadableLangText: the download of " +
                           settings().localized_text_path.prefix +
                           "english.json?token=***&v=*** failed: HTTP 404"));
  EXPECT_FALSE(log.Contains("s3cret"));
}

// LeaveBootScene is left out on purpose: in the boot scene the job is queued without a request,
// and the first switch runs it and ends after the text is in place.
TEST_F(TextDownloadTest, OnTheBootSceneTheSwitchWaitsForTheDownload) {
  Serve(kEnglish, JsonText("Play"));
  Start();
  Tick(3);
  EXPECT_EQ(Hits(kEnglish), 0);
  ASSERT_TRUE(SceneManagement::SceneLoaderBase::SwitchToScene(
      "Other", SceneManagement::TransitionMethod::Tween, 0.1f, engine::LoadSceneMode::Single));
  ASSERT_TRUE(TickUntil([] { return !SceneManagement::SceneLoaderBase::IsLoadingLevel(); }));
  EXPECT_EQ(Text(), "Play");
  EXPECT_EQ(Hits(kEnglish), 1);
}

// The inner folder matters: an empty folder could be removed like a file, one with contents
// cannot.
TEST_F(TextDownloadTest, ACachedTextThatIsAFolderIsOneLineAndNeverStopsTheText) {
  // A folder where the cache file should be: it can be neither read, deleted nor replaced.
  fs::create_directories(CacheFile("Textenglish1.0.0.t") / "blocked");
  Serve(kEnglish, JsonText("Play"));
  LeaveBootScene();
  Start();
  ASSERT_TRUE(TickUntilLoaded());
  Tick(2);
  EXPECT_EQ(Text(), "Play");
  const std::string line = "LoadableLangText: the cached text " +
                           CacheFile("Textenglish1.0.0.t").string() +
                           " is not a file; the text is not cached";
  // Once, although the path is in the way twice: when the cache is read and when the download
  // would be stored.
  EXPECT_EQ(log.Count(line), 1);
  EXPECT_TRUE(log.Entries(engine::LogLevel::Exception).empty());
  EXPECT_TRUE(fs::exists(CacheFile("Textenglish1.0.0.t") / "blocked"));
  EXPECT_FALSE(fs::exists(CacheFile("Textenglish1.0.0.t.part")));
}

}  // namespace
}  // namespace Kelvo::LocalizationTests
