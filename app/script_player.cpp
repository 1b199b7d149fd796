// The player of scripts: each command played by its verb's row of the table
// (app/script_verbs.h), in order, until the script ends or the application quits.
#include "app/script.h"
#include "app/script_verbs.h"

#include <utility>
#include <vector>

namespace app {

ScriptOutcome RunScript(const Script& script, engine::Engine& engine, const engine::LogCapture& log,
                        double frame_seconds) {
  ScriptOutcome outcome;
  ScriptPlayer player{engine, log, frame_seconds};
  while (player.next < script.commands.size() && !engine.hasQuit()) {
    const ScriptCommand& c = script.commands[player.next++];
    const ScriptVerb* verb = FindScriptVerb(c.verb);
    std::vector<std::string> failures;
    if (std::string what = verb ? verb->play(c, player) : "unknown command '" + c.verb + "'";
        !what.empty()) {
      failures.push_back(std::move(what));
    }
    for (std::string& more : std::exchange(player.more_failures, {}))
      failures.push_back(std::move(more));
    for (const std::string& what : failures) {
      ++outcome.failures;
      outcome.messages.push_back("script line " + std::to_string(c.line) + ": " + Shown(what));
      engine::Log::Error(outcome.messages.back());
    }
  }
  return outcome;
}

}  // namespace app
