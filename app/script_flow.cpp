/*
 * Moves a scripted run along: it runs frames, opens scenes, suspends or quits the application and
 * loops over blocks of commands. Read functions turn a line's words into numbers in the command or
 * return a syntax error; play functions later act on the engine and return an empty string or a
 * failure message. Loops share a stack of remaining counts in the player: repeat pushes one, and
 * its end counts it down and either moves the player back or removes it. Each end therefore has to
 * be played after its own repeat.
 */
#include "app/script_flow.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "app/screen_check.h"
#include "engine/math/number_parse.h"
#include "engine/render/screenshot.h"

namespace app {
namespace {

// A block's lines take any number of words to their reads, so that each wrong line says what
// the verb takes.
constexpr size_t kAnyWords = std::numeric_limits<size_t>::max();

// How long wait-scene waits when the script gives no limit.
constexpr double kDefaultSceneWaitSeconds = 60;

engine::Status ReadWait(ScriptCommand& c) {
  return ReadSeconds(c, 0);
}

std::string PlayWait(const ScriptCommand& c, ScriptPlayer& p) {
  p.engine.RunFor(c.seconds, p.frame_seconds);
  return {};
}

engine::Status ReadFrames(ScriptCommand& c) {
  return ReadCount(c, 0, c.frames);
}

std::string PlayFrames(const ScriptCommand& c, ScriptPlayer& p) {
  // Quitting is checked before each frame, so a quit during one frame leaves the rest of the count
  // unplayed.
  for (int i = 0; i < c.frames && !p.engine.hasQuit(); ++i)
    p.engine.Tick(p.frame_seconds);
  return {};
}

engine::Status ReadWaitScene(ScriptCommand& c) {
  // The default goes in first and is replaced only when the line has a second word.
  c.seconds = kDefaultSceneWaitSeconds;
  return c.args.size() == 2 ? ReadSeconds(c, 1) : engine::Status{};
}

// Having no active scene counts as not active, so a wait can begin before any scene is open.
bool IsActive(engine::Engine& engine, const std::string& name) {
  const engine::Scene* scene = engine.scenes().activeScene();
  return scene && scene->name() == name;
}

std::string PlayWaitScene(const ScriptCommand& c, ScriptPlayer& p) {
  engine::Engine& engine = p.engine;
  // The deadline is in unscaled time, so a game that sets its time scale to 0 cannot hold it off.
  // A limit of 60 seconds puts it 60,000,000 microseconds from now.
  const int64_t end = engine.clock().unscaled_time_us() + engine::ToMicroseconds(c.seconds);
  // The scene is tested before the first frame, so a wait for one already active runs no frames.
  while (!IsActive(engine, c.args[0]) && !engine.hasQuit() &&
         engine.clock().unscaled_time_us() < end) {
    engine.Tick(p.frame_seconds);
  }
  // Asked again because the loop also ends on a quit or at the deadline, and the last frame may
  // still have brought the scene in.
  if (!IsActive(engine, c.args[0]))
    return "scene " + c.args[0] + " did not become active";
  return {};
}

std::string PlayExpectScene(const ScriptCommand& c, ScriptPlayer& p) {
  const engine::Scene* scene = p.engine.scenes().activeScene();
  const std::string name = scene ? scene->name() : "(none)";
  if (name != c.args[0])
    return "active scene is " + name + ", expected " + c.args[0];
  return {};
}

engine::Status ReadScene(ScriptCommand& c) {
  const std::optional<int> position = WholeNumber(c.args[0], 0);
  if (!position)
    return ScriptSyntaxError(c.line, "'" + c.args[0] + "' is not a build position");
  c.build_position = *position;
  return {};
}

std::string PlayScene(const ScriptCommand& c, ScriptPlayer& p) {
  const std::string name = p.engine.scenes().NameOfBuildIndex(c.build_position);
  // The read step checks only the lower bound; whether the position exists is known from the
  // engine's scene list, so that failure comes when the command is played.
  if (name.empty())
    return "no scene at build position " + c.args[0];
  p.engine.scenes().LoadNow(name);
  return {};
}

engine::Status ReadSeed(ScriptCommand& c) {
  // Read as a double because seeds up to 4294967295 exceed a 32-bit int, while a double holds each
  // of them exactly. 1.5 is refused because its floor is 1. The range is tested before the cast,
  // since converting an out-of-range value is undefined.
  const std::optional<double> seed = engine::ParseDouble(c.args[0]);
  if (!seed || *seed < 0 || *seed > std::numeric_limits<uint32_t>::max() ||
      *seed != std::floor(*seed))
    return ScriptSyntaxError(c.line, "'" + c.args[0] + "' is not a seed");
  c.seed = static_cast<uint32_t>(*seed);
  return {};
}

std::string PlaySeed(const ScriptCommand& c, ScriptPlayer& p) {
  p.engine.random().Seed(c.seed);
  return {};
}

std::string PlayPause(const ScriptCommand&, ScriptPlayer& p) {
  p.engine.SetApplicationPaused(true);
  return {};
}

std::string PlayResume(const ScriptCommand&, ScriptPlayer& p) {
  p.engine.SetApplicationPaused(false);
  return {};
}

std::string PlayScreenshot(const ScriptCommand& c, ScriptPlayer& p) {
  // If the picture cannot be saved, the command ends with that error and the screen is not
  // checked.
  if (auto status = engine::SaveScreenshot(c.args[0]); !status)
    return status.error().message;
  // Every picture a script takes is looked at too (app/screen_check.h).
  p.more_failures = CheckScreen();
  return {};
}

std::string PlayQuit(const ScriptCommand&, ScriptPlayer& p) {
  p.engine.RequestQuit();
  // One frame runs after the request within the same command, so the engine gets a tick with the
  // quit pending.
  p.engine.Tick(p.frame_seconds);
  return {};
}

engine::Status ReadRepeat(ScriptCommand& c) {
  // The row lets through any number of words, so the count is tested here, before the first word
  // is touched. A bare repeat, "repeat 0" and "repeat 2 3" all get the same message.
  const std::optional<int> times = c.args.size() == 1 ? WholeNumber(c.args[0], 1) : std::nullopt;
  if (!times)
    return ScriptSyntaxError(c.line, "repeat takes a whole number of times, 1 or more");
  c.times = *times;
  return {};
}

std::string PlayRepeat(const ScriptCommand& c, ScriptPlayer& p) {
  // The innermost open block is at the back of the stack, which is what lets blocks nest. An inner
  // repeat pushes a fresh count on each pass of the outer one.
  p.remaining.push_back(c.times);
  return {};
}

engine::Status ReadEnd(ScriptCommand& c) {
  if (!c.args.empty())
    return ScriptSyntaxError(c.line, "'end' without its 'repeat'");
  return {};
}

std::string PlayEnd(const ScriptCommand& c, ScriptPlayer& p) {
  // For "repeat 3" the count goes 3 to 2 and 2 to 1, jumping back each time, then to 0, where it
  // is removed and play goes on: three passes. The jump must land after the repeat, because
  // playing the repeat again would push a new count and never finish. The stack must not be empty
  // here.
  if (--p.remaining.back() > 0)
    p.next = c.partner + 1;  // the block's first command
  else
    p.remaining.pop_back();
  return {};
}

}  // namespace

// The block field marks the two verbs that open and close a loop; rows without it are plain
// commands. The upper bound of 2 words on wait-scene is what makes its optional limit possible.
std::vector<ScriptVerb> FlowVerbs() {
  return {
      {.name = "wait",
       .arguments = "SECONDS",
       .words = {1, 1},
       .help = "run frames for SECONDS of virtual time (0 or more)",
       .read = ReadWait,
       .play = PlayWait},
      {.name = "frames",
       .arguments = "COUNT",
       .words = {1, 1},
       .help = "run COUNT frames (a whole number, 0 or more)",
       .read = ReadFrames,
       .play = PlayFrames},
      {.name = "wait-scene",
       .arguments = "SCENE [SECONDS]",
       .words = {1, 2},
       .help = "run frames until the scene SCENE is active; fail after SECONDS (default 60)",
       .read = ReadWaitScene,
       .play = PlayWaitScene},
      {.name = "expect-scene",
       .arguments = "SCENE",
       .words = {1, 1},
       .help = "the active scene is SCENE now",
       .play = PlayExpectScene},
      {.name = "scene",
       .arguments = "POSITION",
       .words = {1, 1},
       .help = "open the scene at build position POSITION now (a single load)",
       .read = ReadScene,
       .play = PlayScene},
      {.name = "seed",
       .arguments = "SEED",
       .words = {1, 1},
       .help = "restart the random source from SEED (0 to 4294967295), so the draws that follow "
               "repeat from run to run",
       .read = ReadSeed,
       .play = PlaySeed},
      {.name = "pause", .help = "the application is suspended", .play = PlayPause},
      {.name = "resume", .help = "the application comes back", .play = PlayResume},
      {.name = "screenshot",
       .arguments = "FILE",
       .words = {1, 1},
       .help = "write the frame as it stands as a PNG picture, and look at it: a covered tap "
               "target or a cut text fails (app/screen_check.h)",
       .play = PlayScreenshot},
      {.name = "quit", .help = "the application quits; the script ends", .play = PlayQuit},
      {.name = "repeat",
       .arguments = "TIMES",
       .words = {0, kAnyWords},
       .help = "play the commands up to its end TIMES over (1 or more); blocks may nest",
       .read = ReadRepeat,
       .play = PlayRepeat,
       .block = ScriptBlock::Opens},
      {.name = "end",
       .words = {0, kAnyWords},
       .help = "the end of the block its repeat opened",
       .read = ReadEnd,
       .play = PlayEnd,
       .block = ScriptBlock::Closes},
  };
}

}  // namespace app
