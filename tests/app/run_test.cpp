// Whole runs of bomsel as its command line asks for them: the last frame's picture, the start at
// a build position, a seeded random source, and the network as runs against local servers use
// it.
#include "app/run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/io/preferences.h"
#include "engine/io/texture.h"
#include "engine/log.h"
#include "tests/support/files.h"
#include "tests/support/loopback_server.h"
#include "tests/support/temporary_folder.h"

namespace app {
namespace {

// Fills an Options over a temporary folder, then either plays a whole run through RunGame or takes
// only the EngineOptionsOf result, to compare it or build an Engine from it. Whole runs are judged
// by exit code, captured log and the files they leave. Here 0 is a run that ended well, 1 a failed
// or interrupted script or an unwritten picture, and 2 a build position with no scene. Runs within
// one test share options_, so a later run keeps whatever an earlier one set.
class RunTest : public testing::Test {
 protected:
  RunTest() {
    options_.data_folder = folder_.path() / "data";
    options_.cache_folder = folder_.path() / "data" / "cache";
    options_.resources_folder = BOMSEL_CONTENT_DIR;
  }

  // Each call overwrites the same script.txt, so a test has one script at a time. The temporary
  // stream closes at the end of its statement, so the text is on disk before the path is returned.
  std::filesystem::path Script(const std::string& text) {
    const std::filesystem::path file = folder_.path() / "script.txt";
    std::ofstream(file) << text;
    return file;
  }

  // Declared first, so it exists before the constructor body takes paths from it and is destroyed
  // after the other members.
  engine::testing::TemporaryFolder folder_{"run"};
  Options options_;
  std::atomic<bool> interrupted_{false};
  // Gathers entries across all runs of a test until Clear is called.
  engine::LogCapture log_;
};

TEST_F(RunTest, TheLastFrameOfTheRunIsWrittenAsAPicture) {
  options_.seconds = 2;
  options_.screenshot = folder_.path() / "last.png";
  EXPECT_EQ(RunGame(options_, interrupted_), 0);
  engine::Texture2D picture;
  ASSERT_TRUE(picture.LoadImage(engine::testing::ReadFile(*options_.screenshot)));
  EXPECT_EQ(picture.width(), 1920);
  EXPECT_EQ(picture.height(), 1080);
  EXPECT_TRUE(log_.Contains("screenshot written to " + options_.screenshot->string()));

  // The run length is still 2 seconds, so this run differs from the first only in where its
  // picture goes.
  options_.screenshot = "/nonexistent/last.png";
  EXPECT_EQ(RunGame(options_, interrupted_), 1) << "a picture that cannot be written fails";
  EXPECT_TRUE(
      log_.Contains("screenshot: cannot write /nonexistent/last.png: No such file or directory"));
}

TEST_F(RunTest, TheStartGoesToTheBuildPositionAsked) {
  options_.scene = 6;  // Scene1
  options_.script = Script("wait-scene Scene1 5\nexpect-scene MainMenu\n");
  EXPECT_EQ(RunGame(options_, interrupted_), 1);
  EXPECT_TRUE(log_.Contains("scene Scene1 is active (build position 6)"));
  EXPECT_TRUE(log_.Contains("script line 2: active scene is Scene1, expected MainMenu"));
  EXPECT_FALSE(log_.Contains("scene MainMenu is active"));

  // The script is still set, but the result is 2 and not the 1 of a failed script.
  options_.scene = 999;
  EXPECT_EQ(RunGame(options_, interrupted_), 2) << "no scene there";
}

// In the editor the build position asked for is the scene open there: the game starts in it,
// with no boot scene, no splash and no menu.
TEST_F(RunTest, OnTheEditorTheBuildPositionAskedIsTheOpenScene) {
  options_.platform = engine::Platform::Editor;
  // The editor asks for the promotion list as the phone does: at a loopback port, not outside.
  options_.hosts = {{"promotion", "https://127.0.0.1:9/Scr/"}};
  options_.scene = 21;  // Scene11ValleyBall
  // The first line expects the scene with no wait before it; the last shows that nothing switched
  // away during the wait.
  options_.script =
      Script("expect-scene Scene11ValleyBall\nwait 3\nexpect-scene Scene11ValleyBall\n");
  EXPECT_EQ(RunGame(options_, interrupted_), 0);
  EXPECT_TRUE(log_.Contains("scene Scene11ValleyBall is active (build position 21)"));
  EXPECT_FALSE(log_.Contains("scene InitScene is active"));
  EXPECT_FALSE(log_.Contains("scene MainMenu is active"));
}

TEST_F(RunTest, TheSeedGoesToTheEnginesRandomSource) {
  options_.seed = 7;
  const engine::EngineOptions seeded = EngineOptionsOf(options_);
  EXPECT_EQ(seeded.random_seed, 7u);
  EXPECT_EQ(seeded.data_folder, options_.data_folder);
  // The engine is destroyed when the lambda returns, so the second draw comes from a fresh one and
  // can match only through the seed.
  const auto first_draw = [](const engine::EngineOptions& engine_options) {
    engine::Engine engine(engine_options);
    return engine.random().Value();
  };
  EXPECT_EQ(first_draw(seeded), first_draw(seeded)) << "a seeded run repeats its draws";
  // No seed must stay empty on the way through, not turn into some fixed number.
  options_.seed = std::nullopt;
  EXPECT_EQ(EngineOptionsOf(options_).random_seed, std::nullopt);
}

// AtNextFrame needs a run length, from --seconds or --script, and neither --realtime nor --window.
// With --script --window the window decides, so answers come as they arrive.
TEST_F(RunTest, OnlyARunInVirtualTimeHearsEachAnswerInTheNextFrame) {
  const struct {
    const char* name;
    bool realtime, window, seconds, script;
    engine::net::NetworkTiming timing;
  } cases[] = {
      {"--seconds", false, false, true, false, engine::net::NetworkTiming::AtNextFrame},
      {"--script", false, false, false, true, engine::net::NetworkTiming::AtNextFrame},
      {"--seconds --realtime", true, false, true, false, engine::net::NetworkTiming::AsTheyArrive},
      {"--script --window", false, true, false, true, engine::net::NetworkTiming::AsTheyArrive},
      {"no run length: real time", false, false, false, false,
       engine::net::NetworkTiming::AsTheyArrive},
  };
  for (const auto& c : cases) {
    options_.realtime = c.realtime;
    options_.window = c.window;
    // Every row sets or clears all four options, or the --script row would still carry the seconds
    // of the row before.
    options_.seconds = c.seconds ? std::optional<double>(1) : std::nullopt;
    options_.script = c.script ? std::optional(Script("")) : std::nullopt;
    EXPECT_EQ(EngineOptionsOf(options_).network_timing, c.timing) << c.name;
  }
}

TEST_F(RunTest, ARunReachesALocalServerThroughTheCertificateItTrusts) {
  const auto certificate = engine::net::testing::TestCertificate::Write(folder_.path(), "local");
  engine::net::testing::LoopbackServer server(certificate);
  server.routes().Get("/page", [](const httplib::Request&, httplib::Response& res) {
    res.set_content("local page", "text/plain");
  });
  ASSERT_TRUE(server.Start());
  options_.trusted_certificate_file = certificate.cert;
  // A run length without realtime or window selects AtNextFrame, which is why the single Tick
  // below is enough to receive the answer.
  options_.seconds = 1;
  // Declared outside the block because the callback writes to it by reference and it is read after
  // the engine is gone.
  std::optional<engine::net::HttpResponse> answer;
  {
    engine::Engine engine(EngineOptionsOf(options_));
    engine::net::HttpRequest request;
    request.url = server.Url("/page");
    engine.http().Send(request, engine::net::HttpCallback::FromLambda(
                                    [&](const engine::net::HttpResponse& r) { answer = r; }));
    engine.Tick(1.0 / 60);
  }
  // Empty if the callback did not run within that one frame; the checks below would then
  // dereference nothing.
  ASSERT_TRUE(answer);
  EXPECT_TRUE(answer->ok()) << answer->error_message;
  EXPECT_EQ(answer->body, "local page");
}

// An interrupt that came before the first frame: the script stops there, and the quit path
// saves what it wrote; before, the whole wait was played (hours of frames).
TEST_F(RunTest, AnInterruptedScriptQuitsAtTheNextFrameAndDoesNotPass) {
  options_.script = Script("set-pref int Interrupted 1\nwait 360000\nexpect-scene Scene1\n");
  // Stays set for the rest of the test, so the runs without a script are interrupted as well.
  interrupted_ = true;
  EXPECT_EQ(RunGame(options_, interrupted_), 1);
  EXPECT_TRUE(log_.Contains("bomsel: the script " + options_.script->string() +
                            " was interrupted before its end"));
  EXPECT_FALSE(log_.Contains("has played to its end"));
  EXPECT_FALSE(log_.Contains("script line 3"));
  EXPECT_TRUE(log_.Contains("Bomsel: quit after 1 frames; preferences saved "));
  EXPECT_EQ(engine::Preferences::Open(options_.data_folder)->GetInt("Interrupted"), 1);

  // --seconds and the endless run quit the same way.
  options_.script.reset();
  for (const std::optional<double> seconds :
       {std::optional<double>(360000), std::optional<double>()}) {
    // Without this, the quit line of the previous run would satisfy the check below.
    log_.Clear();
    options_.seconds = seconds;
    // With no script left unfinished, an interrupted run counts as a normal end and gives 0, not
    // 1.
    EXPECT_EQ(RunGame(options_, interrupted_), 0);
    EXPECT_TRUE(log_.Contains("Bomsel: quit after 1 frames"));
  }
}

TEST_F(RunTest, HostsGivenForTheRunAreSaidAndAnUnknownNameIsAWarning) {
  options_.seconds = 0.1;
  // The second name is misspelt on purpose, to stand for a host the settings do not have.
  options_.hosts = {{"store", "https://127.0.0.1:8443"}, {"promotoin", "https://127.0.0.1:9/"}};
  EXPECT_EQ(RunGame(options_, interrupted_), 0);
  EXPECT_TRUE(log_.Contains("bomsel: host store is https://127.0.0.1:8443 for this run"));
  EXPECT_TRUE(log_.Contains(
      "bomsel: --host promotoin: the settings name no such host; it is added for this run"));
  // The unknown name accounts for the single warning, so the line about store is logged at another
  // level.
  EXPECT_EQ(log_.Entries(engine::LogLevel::Warning).size(), 1u);
}

}  // namespace
}  // namespace app
