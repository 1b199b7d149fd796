// An interrupt of a scripted run of bomsel: SIGTERM and SIGINT quit it through the quit path at
// the next frame, as they quit a plain run, however much of its script is left; it used to play
// the script to its end first.
#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/io/preferences.h"
#include "tests/app/child_program.h"
#include "tests/support/temporary_folder.h"

namespace {

namespace fs = std::filesystem;

using app::testing::ChildProgram;
using app::testing::Outcome;

class ScriptedRunInterrupted : public testing::TestWithParam<int> {
 protected:
  engine::testing::TemporaryFolder folder_{"interrupted"};
};

TEST_P(ScriptedRunInterrupted, QuitsThroughTheQuitPathAndSaysTheScriptDidNotEnd) {
  const fs::path data = folder_ / "data";
  const fs::path script = folder_ / "script.txt";
  // A hundred hours of virtual time are still ahead when the menu opens: played on, they take
  // many seconds of real time.
  std::ofstream(script) << "set-pref int Interrupted 1\nwait 360000\nexpect-scene Scene1\n";
  ChildProgram game({"--data", data.string(), "--script", script.string()});
  // The handlers are in place before the game boots, and the menu opens during the wait.
  bool signalled = false;
  while (std::optional<std::string> line = game.ReadLine()) {
    if (line->find("scene MainMenu is active") != std::string::npos) {
      game.Signal(GetParam());
      signalled = true;
      break;
    }
  }
  ASSERT_TRUE(signalled);
  const Outcome outcome = game.Wait();
  EXPECT_EQ(outcome.signal, 0) << outcome.output;
  // The script's checks were not all made, so the run is not a pass.
  EXPECT_EQ(outcome.exit_status, 1) << outcome.output;
  EXPECT_NE(outcome.output.find("bomsel: the script " + script.string() +
                                " was interrupted before its end"),
            std::string::npos)
      << outcome.output;
  EXPECT_EQ(outcome.output.find("has played to its end"), std::string::npos) << outcome.output;
  EXPECT_EQ(outcome.output.find("script line 3"), std::string::npos) << outcome.output;
  EXPECT_NE(outcome.output.find("Bomsel: quit after "), std::string::npos) << outcome.output;

  // The quit path saved what the script wrote.
  const std::unique_ptr<engine::Preferences> prefs = engine::Preferences::Open(data);
  EXPECT_EQ(prefs->GetInt("Interrupted"), 1);
}

INSTANTIATE_TEST_SUITE_P(Signals, ScriptedRunInterrupted, testing::Values(SIGTERM, SIGINT),
                         [](const testing::TestParamInfo<int>& info) {
                           return std::string(info.param == SIGTERM ? "Term" : "Interrupt");
                         });

}  // namespace
