// The verbs of a script, one row a verb: its name, the words it takes, how its line is read into
// a command, how the command plays, and one line of help. The reader (app/script_reader.cpp)
// and the player (app/script_player.cpp) look every verb up here, and `bomsel --script-help`
// prints the table, so a verb is written once, in the file of its group.
//
// A group adds its rows through a function of its own that the table calls (FlowVerbs() in
// app/script_flow.h, ShownCheckVerbs() in app/script_checks.h, ...):
//
//   std::vector<ScriptVerb> PauseVerbs() {
//     return {{.name = "pause",
//              .help = "the application is suspended",
//              .play = [](const ScriptCommand&, ScriptPlayer& p) {
//                p.engine.SetApplicationPaused(true);
//                return std::string();
//              }}};
//   }
#pragma once

#include <cstddef>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/script.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/result.h"

namespace app {

// What a command plays with: the engine, the log so far, the length of a frame, and the
// player's place in the script, which blocks move.
struct ScriptPlayer {
  engine::Engine& engine;
  const engine::LogCapture& log;
  double frame_seconds;
  size_t next = 0;             // the index of the command played next
  std::vector<int> remaining;  // how many more times each open block plays, innermost last
  // Failures of the command beyond the one its play returns (a picture with several faults),
  // each counted and logged as one.
  std::vector<std::string> more_failures;
};

// Checks a command's words and reads its numbers into its fields; a syntax error names its line.
using ReadVerb = engine::Status (*)(ScriptCommand& c);
// Plays a command; what went wrong (a failed expectation), or empty.
using PlayVerb = std::string (*)(const ScriptCommand& c, ScriptPlayer& player);

// Whether a verb opens or closes a block of commands that the reader pairs.
enum class ScriptBlock { None, Opens, Closes };

// The most words a verb that takes a text may have after it.
inline constexpr size_t kMostWords = 1000;

// How many words may follow a verb.
struct ScriptWords {
  size_t least = 0;
  size_t most = 0;
};

// A read that checks nothing beyond the number of words.
engine::Status ReadWordsOnly(ScriptCommand& c);

struct ScriptVerb {
  std::string_view name;
  std::string_view arguments;  // as the help shows them: "NAME | X Y"; empty when none
  ScriptWords words;
  std::string_view help;
  ReadVerb read = ReadWordsOnly;
  PlayVerb play = nullptr;
  ScriptBlock block = ScriptBlock::None;
};

// Every verb, in the order the help lists them.
std::span<const ScriptVerb> ScriptVerbs();
// The row of `name`; null when no verb is named so.
const ScriptVerb* FindScriptVerb(std::string_view name);
// The table as `bomsel --script-help` prints it: a verb a line, with its words and its help.
void PrintScriptHelp(std::ostream& out);

// For the rows' read functions.

// A syntax error on `line`, with `what` shown as error messages show text.
engine::Error ScriptSyntaxError(int line, const std::string& what);
// `word` as a whole number of at least `least`; nothing when it is not one or out of range.
std::optional<int> WholeNumber(const std::string& word, int least);
// Reads `c.args[i]` into `count`: a whole number from 0 up.
engine::Status ReadCount(const ScriptCommand& c, size_t i, int& count);
// Reads `c.args[i]` into `number`.
engine::Status ReadNumber(const ScriptCommand& c, size_t i, float& number);
// Reads `c.args[i]` as the command's span of seconds.
engine::Status ReadSeconds(ScriptCommand& c, size_t i);
// Leaves in `c.rest` the text after the command's first word; the command has words after it.
void DropFirstWord(ScriptCommand& c);

}  // namespace app
