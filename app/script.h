// Scripts of inputs, waits and expectations, played in virtual time: how whole levels are played
// in tests and by hand.
//
// One command a line; "#" starts a comment. Numbers are read once, by the parser: a number out of
// its command's range is a syntax error naming its line, like any other.

//   wait 2.5                        run frames for 2.5 seconds (0 or more)
//   frames 10                       run 10 frames (a whole number, 0 or more)
//   key Escape                      press a key (down next frame, up the frame after)
//   tap Play                        tap the middle of the active object Play with the mouse
//                                   (down next frame, up the frame after): of its rectangle, or
//                                   of its sprite or 2D box collider as the main camera shows it
//   tap 960 540                     tap a screen point (pixels from the lower-left corner)
//   type Code 9358                  type the text into the input field on (or under) the active
//                                   object Code and end the edit
//   drag Knob 800 300 [0.5]         press the middle of Knob, move to the point over 0.5 s (the
//                                   default), one step a frame, and lift; runs those frames
//   drag 100 100 800 300 [0.5]      the same from a screen point
//   pause / resume                  the application is suspended / comes back
//   wait-scene MainMenu [30]        run frames until the scene is active (fail after 30 s)
//   expect-scene MainMenu           the active scene is MainMenu now
//   expect-pref int|float|string KEY VALUE
//   set-pref int|float|string KEY VALUE   write a preference now, as the game would (progress
//                                   keys before the menu starts, say)
//   expect-log TEXT                 some log line so far contains TEXT
//   expect-log-count 1 TEXT         exactly that many log lines so far contain TEXT
//   expect-active, expect-inactive, expect-text, expect-time-scale, expect-played,
//   expect-playing, expect-state, expect-sprite
//                                   what is shown and heard (app/script_checks.h)
//   scene 4                         open the scene at build position 4 now (a single load)
//   seed 7                          restart the random source from 7, so the draws that follow
//                                   repeat from run to run
//   screenshot menu.png             write the frame as it stands as a PNG picture, and look at
//                                   it: a covered tap target or a cut text fails
//                                   (app/screen_check.h)
//   ad-fill off, ad-fail on, network none, orientation portrait, may-rotate on
//                                   the phone's stand-ins: the simulated ad SDK's fill and
//                                   failure, reachability, how the device is held
//                                   (app/script_stand_ins.h)
//   quit                            the application quits
//   repeat 40 ... end               the commands between, 40 times over (blocks may nest; they
//                                   are played as loops, so nesting costs no memory)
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
