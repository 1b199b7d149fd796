// A booted game with the packaged resources that plays a script's text, as `bomsel --script`
// does, and what it logged; for the tests of the script's verbs.
//
//   TEST_F(ScriptRun, Waits) { EXPECT_EQ(Run("frames 3\n").failures, 0); }
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "app/game.h"
#include "app/script.h"
#include "engine/log.h"
#include "tests/support/packaged_resources.h"

// Plays `text` as a script on the booted `game`, a frame of 0.1 s, its lines checked against `log`.
inline app::ScriptOutcome PlayScriptText(const std::string& text, app::Game& game,
                                         const engine::LogCapture& log) {
  auto script = app::ParseScript(text);
  EXPECT_TRUE(script.ok());
  return app::RunScript(*script, game.engine(), log, 0.1);
}

class ScriptRun : public testing::Test {
 protected:
  ScriptRun() : game_(engine::testing::WithPackagedResources()) { game_.Boot(); }

  app::ScriptOutcome Run(const std::string& text) { return PlayScriptText(text, game_, log_); }

  engine::LogCapture log_;
  app::Game game_;
};
