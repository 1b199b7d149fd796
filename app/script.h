// Scripts of inputs, waits and expectations, played in virtual time: how whole levels are played
// in tests and by hand.
//
// One command a line: a verb and its words; "#" starts a comment. `bomsel --script-help` lists
// every verb with its words (the table is app/script_verbs.h). Numbers are read once, by the
// parser: a number out of its command's range is a syntax error naming its line, like any other.
//
//   wait-scene MainMenu
//   tap Play
//   repeat 3
//     drag Knob 800 300
//   end
//   expect-pref int Scene2_passed 1
//
// A script file holds at most kMaxScriptBytes; bytes that cannot be shown (a NUL, a byte-order
// mark, a control character, a byte that is not UTF-8) appear in error messages as escapes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/math/math.h"
#include "engine/result.h"

namespace app {

struct ScriptCommand {
  int line = 0;
  std::string verb;
  std::vector<std::string> args;
  std::string rest;  // the text after the verb, for expect-log

  // The command's numbers as the parser read them, in the types the player uses.
  double seconds = 0;                    // wait; wait-scene's limit; a drag's length
  int frames = 0;                        // frames; expect-log-count's number
  std::optional<engine::Vector2> point;  // where a tap or drag starts, when not on an object
  engine::Vector2 to;                    // where a drag ends
  std::variant<std::string, int, float> expected;  // expect-pref's and set-pref's value
  float time_scale = 0;                            // expect-time-scale
  int build_position = 0;                          // scene
  uint32_t seed = 0;                               // seed
  int times = 0;                                   // repeat: how many times its block plays
  size_t partner = 0;  // repeat: the index of its end; end: the index of its repeat
};

struct Script {
  std::vector<ScriptCommand> commands;
};

// The largest script file read; a larger one is refused before it is parsed.
inline constexpr size_t kMaxScriptBytes = size_t{1} << 20;

// Reads and checks a script; a syntax error names its line.
engine::Result<Script> ParseScript(const std::string& text);
// Reads and checks a script file; a folder, an unreadable file or one over kMaxScriptBytes is an
// error naming the file.
engine::Result<Script> LoadScript(const std::filesystem::path& file);
// `text` as an error message shows it: UTF-8 as it is, other bytes as escapes ("\0" for NUL,
// "\ufeff" for a byte-order mark, "\xNN" for the rest).
std::string Shown(std::string_view text);

struct ScriptOutcome {
  int failures = 0;
  std::vector<std::string> messages;  // one per failed expectation
};

// Plays a script at `frame_seconds` a frame. `log` holds everything logged so far.
ScriptOutcome RunScript(const Script& script, engine::Engine& engine, const engine::LogCapture& log,
                        double frame_seconds = 1.0 / 60);

}  // namespace app
