/*
 * Turns a script's text into a list of commands and plays that list against a running engine.
 * LoadScript reads the file within a size limit and hands the text to ParseScript, which splits
 * each line into words and has Read check them and store their numbers in the command. RunScript
 * then walks the list by index, jumping back at the end of a repeat block. Parsing stops at the
 * first error, while playing counts a failure and goes on. RunScript relies on what Read has
 * checked: it indexes arguments and opens optionals without testing them again, so a command must
 * pass through Read first.
 */
#include "app/script.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <variant>

#include "app/screen_check.h"
#include "app/script_checks.h"
#include "app/script_stand_ins.h"
#include "app/seconds.h"
#include "engine/input.h"
#include "engine/math/number_parse.h"
#include "engine/math/utf8.h"
#include "engine/objects/game_object.h"
#include "engine/render/screen_bounds.h"
#include "engine/render/screenshot.h"
#include "engine/ui/input_field.h"
#include "engine/ui/screen_rect.h"

namespace app {
namespace {

// Splits at runs of whitespace. A carriage return counts as whitespace, so a line with a Windows
// ending gives the same words, and a blank line gives an empty list.
std::vector<std::string> Split(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string w; in >> w;)
    words.push_back(w);
  return words;
}

engine::Error SyntaxError(int line, const std::string& what) {
  // The words come from the script and may hold control bytes or broken UTF-8, so they pass
  // through Shown before they reach a message.
  return {engine::ErrorCode::InvalidArgument,
          "script line " + std::to_string(line) + ": " + Shown(what)};
}

// How many words each verb takes: minimum and maximum.
const std::map<std::string, std::pair<size_t, size_t>>& Arity() {
  // A new verb needs a row here and a branch in RunScript, whose chain has no final else: with a
  // row alone it would parse and then do nothing. "repeat" and "end" have no row because
  // ParseScript handles them before it calls Read. Verbs with a maximum of 1000 take free text,
  // which is used from c.rest and not from the split words.
  static const std::map<std::string, std::pair<size_t, size_t>> arity = {
      {"wait", {1, 1}},
      {"frames", {1, 1}},
      {"key", {1, 1}},
      {"pause", {0, 0}},
      {"resume", {0, 0}},
      {"wait-scene", {1, 2}},
      {"expect-scene", {1, 1}},
      {"expect-pref", {3, 3}},
      {"set-pref", {3, 3}},
      {"expect-log", {1, 1000}},
      {"expect-log-count", {2, 1000}},
      {"quit", {0, 0}},
      {"tap", {1, 2}},
      {"type", {2, 1000}},
      {"drag", {3, 5}},
      {"expect-active", {1, 1}},
      {"expect-inactive", {1, 1}},
      {"expect-text", {2, 1000}},
      {"expect-time-scale", {1, 1}},
      {"expect-played", {1, 1000}},
      {"expect-playing", {1, 1000}},
      {"expect-state", {2, 2}},
      {"expect-sprite", {2, 2}},
      {"scene", {1, 1}},
      {"seed", {1, 1}},
      {"screenshot", {1, 1}},
      {"ad-fill", {1, 1}},
      {"ad-fail", {1, 1}},
      {"network", {1, 1}},
      {"orientation", {1, 1}},
      {"may-rotate", {1, 1}},
  };
  return arity;
}

// The length of a drag when the script gives none.
constexpr double kDefaultDragSeconds = 0.5;

// Reads `c.args[i]` as the command's span of seconds.
engine::Status ReadSeconds(ScriptCommand& c, size_t i) {
  engine::Result<double> seconds = ParseSeconds(c.args[i]);
  if (!seconds)
    return SyntaxError(c.line, c.verb + " time " + seconds.error().message);
  c.seconds = *seconds;
  return {};
}

// Reads the point at `c.args[i]` and `c.args[i + 1]`.
engine::Status ReadPoint(const ScriptCommand& c, size_t i, engine::Vector2& point) {
  // Both words are tested before either is used, so the error names the word that is wrong and the
  // optionals opened below hold a value.
  for (size_t k = i; k < i + 2; ++k) {
    if (!engine::ParseFloat(c.args[k]))
      return SyntaxError(c.line, "'" + c.args[k] + "' is not a number");
  }
  point = {*engine::ParseFloat(c.args[i]), *engine::ParseFloat(c.args[i + 1])};
  return {};
}

// tap NAME | tap X Y, drag NAME X Y [SECONDS] | drag X1 Y1 X2 Y2 [SECONDS].
engine::Status ReadPointerVerb(ScriptCommand& c) {
  // A tap of two words and a drag whose first word is a number start on a point.
  const bool named = c.verb == "tap" ? c.args.size() == 1 : !engine::ParseFloat(c.args[0]);
  // The table's minimum of three words fits the named form only. A drag between two points needs
  // four, and without this test ReadPoint would read past the end of the arguments.
  if (c.verb == "drag" && !named && c.args.size() < 4) {
    return SyntaxError(c.line, "drag takes NAME X Y [SECONDS] or X1 Y1 X2 Y2 [SECONDS]");
  }
  // The table's maximum of five is for two points and a time. A named drag has one word less, so a
  // fifth word would otherwise be ignored.
  if (c.verb == "drag" && named && c.args.size() > 4) {
    return SyntaxError(c.line, "wrong number of arguments for 'drag'");
  }
  // The index of the first word after the start. "drag 10 20 300 400 2" starts at (10, 20), so
  // next becomes 2, the end is (300, 400), and the fifth word gives 2 seconds. "drag Food 300 400"
  // keeps next at 1 and has no word left for a time, so it takes the default of 0.5.
  size_t next = 1;
  if (!named) {
    // The point is filled only in this form. When it stays empty, StartOf looks the object up by
    // name as the command plays.
    c.point.emplace();
    if (auto status = ReadPoint(c, 0, *c.point); !status)
      return status;
    next = 2;
  }
  if (c.verb == "tap")
    return {};
  if (auto status = ReadPoint(c, next, c.to); !status)
    return status;
  c.seconds = kDefaultDragSeconds;
  return c.args.size() > next + 2 ? ReadSeconds(c, next + 2) : engine::Status{};
}

// expect-pref or set-pref int|float|string KEY VALUE: VALUE read as the type named.
engine::Status ReadPrefValue(ScriptCommand& c) {
  // The type held in c.expected is what ExpectPref and SetPref act on later; they don't read the
  // type word again. "set-pref float KEY 1" therefore stores a float, though its value looks like
  // a whole number.
  const std::string& type = c.args[0];
  const std::string& value = c.args[2];
  if (type == "string") {
    c.expected = value;
  } else if (type == "int") {
    const std::optional<int> number = engine::ParseInt(value);
    if (!number) {
      return SyntaxError(c.line, c.verb +
                                     " int takes a whole number from -2147483648 to "
                                     "2147483647, not '" +
                                     value + "'");
    }
    c.expected = *number;
  } else if (type == "float") {
    const std::optional<float> number = engine::ParseFloat(value);
    if (!number)
      return SyntaxError(c.line, c.verb + " float takes a number, not '" + value + "'");
    c.expected = *number;
  } else {
    return SyntaxError(c.line, c.verb + " takes int, float or string");
  }
  return {};
}

// Checks the command's words and reads its numbers.
engine::Status Read(ScriptCommand& c) {
  auto it = Arity().find(c.verb);
  if (it == Arity().end())
    return SyntaxError(c.line, "unknown command '" + c.verb + "'");
  const auto [least, most] = it->second;
  // This test comes before the branches below because they index c.args without checking its size.
  if (c.args.size() < least || c.args.size() > most) {
    return SyntaxError(c.line, "wrong number of arguments for '" + c.verb + "'");
  }
  if (c.verb == "wait")
    return ReadSeconds(c, 0);
  if (c.verb == "frames") {
    const std::optional<int> frames = engine::ParseInt(c.args[0]);
    if (!frames || *frames < 0) {
      return SyntaxError(
          c.line, "frames takes a whole number from 0 to 2147483647, not '" + c.args[0] + "'");
    }
    c.frames = *frames;
    return {};
  }
  if (c.verb == "type") {
    // Drops the object's name from the text to type and keeps the spacing inside that text. For
    // "Name  two  words" the search starts at 4, just after the name, and leaves "two  words". The
    // verb takes at least two words, so the search finds something.
    c.rest = c.rest.substr(c.rest.find_first_not_of(" \t", c.args[0].size()));
    return {};
  }
  if (c.verb == "expect-log-count") {
    const std::optional<int> count = engine::ParseInt(c.args[0]);
    if (!count || *count < 0) {
      return SyntaxError(
          c.line,
          "expect-log-count takes a whole number from 0 to 2147483647, not '" + c.args[0] + "'");
    }
    // The expected count shares the field that "frames" uses; RunScript compares it with the
    // number of matching log lines.
    c.frames = *count;
    c.rest = c.rest.substr(c.rest.find_first_not_of(" \t", c.args[0].size()));
    return {};
  }
  if (c.verb == "wait-scene") {
    // The wait gives up after 60 seconds unless a second word sets another limit.
    c.seconds = 60;
    return c.args.size() == 2 ? ReadSeconds(c, 1) : engine::Status{};
  }
  if (c.verb == "expect-time-scale") {
    const std::optional<float> scale = engine::ParseFloat(c.args[0]);
    if (!scale)
      return SyntaxError(c.line, "'" + c.args[0] + "' is not a number");
    c.time_scale = *scale;
    return {};
  }
  if (c.verb == "scene") {
    const std::optional<int> position = engine::ParseInt(c.args[0]);
    if (!position || *position < 0)
      return SyntaxError(c.line, "'" + c.args[0] + "' is not a build position");
    c.build_position = *position;
    return {};
  }
  if (c.verb == "seed") {
    // Read as a double because the upper half of the unsigned 32-bit range doesn't fit an int:
    // 4294967295 is accepted and 4294967296 is not. The range is tested before the cast below,
    // since casting a double outside it is undefined. Comparing with the floor refuses fractions
    // such as 1.5, and NaN too.
    const std::optional<double> seed = engine::ParseDouble(c.args[0]);
    if (!seed || *seed < 0 || *seed > std::numeric_limits<uint32_t>::max() ||
        *seed != std::floor(*seed))
      return SyntaxError(c.line, "'" + c.args[0] + "' is not a seed");
    c.seed = static_cast<uint32_t>(*seed);
    return {};
  }
  // Testing the key's name here lets RunScript open the result of ParseKeyCode without a check.
  if (c.verb == "key" && !engine::ParseKeyCode(c.args[0])) {
    return SyntaxError(c.line, "unknown key '" + c.args[0] + "'");
  }
  if (c.verb == "tap" || c.verb == "drag")
    return ReadPointerVerb(c);
  if (c.verb == "expect-pref" || c.verb == "set-pref")
    return ReadPrefValue(c);
  if (IsStandInVerb(c.verb)) {
    // An empty string means the words are in order; otherwise it is the text of the error.
    if (std::string what = CheckStandIn(c); !what.empty())
      return SyntaxError(c.line, what);
  }
  return {};
}

// Returns what went wrong, or an empty string when the preference matches.
std::string ExpectPref(const engine::Preferences& prefs, const ScriptCommand& c) {
  const std::string& key = c.args[1];
  // Tested first, so that a key never written is reported as such. Otherwise expecting int 0 would
  // pass on the fallback of 0.
  if (!prefs.HasKey(key))
    return "preference " + key + " is not set";
  std::string got;
  if (const int* expected = std::get_if<int>(&c.expected)) {
    const int value = prefs.GetInt(key, 0);
    if (value == *expected)
      return {};
    got = std::to_string(value);
  } else if (const float* expected = std::get_if<float>(&c.expected)) {
    // NaN as the fallback fails the comparison below, so it can't pass for a match.
    const float value = prefs.GetFloat(key, NAN);
    // The tolerance is absolute: 0.50005 passes for 0.5 and 0.501 doesn't. From 1024 up,
    // neighbouring floats lie further apart than this, so there the values must be equal.
    if (std::fabs(value - *expected) < 1e-4)
      return {};
    got = std::to_string(value);
  } else {
    got = prefs.GetString(key, "");
    if (got == std::get<std::string>(c.expected))
      return {};
  }
  return "preference " + key + " is " + got + ", expected " + c.args[2];
}

// Writes the command's value under its key, as the game would.
void SetPref(engine::Preferences& prefs, const ScriptCommand& c) {
  const std::string& key = c.args[1];
  if (const int* value = std::get_if<int>(&c.expected))
    prefs.SetInt(key, *value);
  else if (const float* number = std::get_if<float>(&c.expected))
    prefs.SetFloat(key, *number);
  else
    prefs.SetString(key, std::get<std::string>(c.expected));
}

// Where a tap or drag starts: the point given, or the middle of the named active object on
// screen (a rectangle, or a sprite or 2D collider as the main camera shows it). What went wrong
// otherwise.
std::variant<engine::Vector2, std::string> StartOf(const ScriptCommand& c) {
  if (c.point)
    return *c.point;
  // Looked up when the command plays and not when the script is parsed, so the start follows
  // wherever the object is by then.
  const engine::GameObject* object = engine::GameObject::Find(c.args[0]);
  if (!object)
    return "no active object named " + c.args[0];
  const std::optional<engine::Rect> bounds = engine::ScreenBoundsOf(*object);
  if (!bounds)
    return c.args[0] + " has no rectangle, sprite or collider on screen to tap";
  return engine::CenterOf(*bounds);
}

// Presses at `from`, moves to `to` in equal steps over `seconds` (a step a frame, at least one),
// and lifts at `to`: each event in a frame of its own.
void Drag(engine::Engine& engine, engine::Vector2 from, engine::Vector2 to, double seconds,
          double frame_seconds) {
  constexpr int kMouse = engine::Input::kMousePointer;
  // Counted in the clock's microseconds, so no length of drag overflows the count.
  const int64_t frame_us = std::max<int64_t>(1, engine::ToMicroseconds(frame_seconds));
  // Rounds up, so a part of a frame gets a step of its own. With frames of 20000 microseconds, 0.5
  // seconds gives 25 steps and 0.51 gives 26. A length of 0 would give no step, and the maximum
  // raises it to 1.
  const int64_t steps =
      std::max<int64_t>(1, (engine::ToMicroseconds(seconds) + frame_us - 1) / frame_us);
  engine.input().PointerDown(kMouse, from);
  engine.Tick(frame_seconds);
  for (int64_t i = 1; i <= steps && !engine.hasQuit(); ++i) {
    // Divided as doubles, because a long drag's counts can be beyond what a float holds exactly.
    // The last step gives t = 1, which brings the pointer to the end before it lifts.
    const float t = static_cast<float>(static_cast<double>(i) / static_cast<double>(steps));
    engine.input().PointerMove(kMouse, from + (to - from) * t);
    engine.Tick(frame_seconds);
  }
  engine.input().PointerUp(kMouse, to);
  engine.Tick(frame_seconds);
}

// Plays a tap or a drag; what went wrong, or nothing.
std::string PlayPointer(engine::Engine& engine, const ScriptCommand& c, double frame_seconds) {
  const auto start = StartOf(c);
  if (const auto* why = std::get_if<std::string>(&start))
    return *why;
  const engine::Vector2 from = std::get<engine::Vector2>(start);
  if (c.verb == "tap") {
    // Unlike a drag, a tap ticks no frame here: time moves on with a later command that ticks,
    // such as "frames" or "wait".
    engine.input().Tap(from);
    return {};
  }
  Drag(engine, from, c.to, c.seconds, frame_seconds);
  return {};
}

}  // namespace

// Makes text fit to print in one line of a message. Whole UTF-8 letters are copied as they are,
// while control bytes and bytes that start no valid sequence become escapes: a tab gives \x09, a
// newline \x0a and a stray 0xFF \xff.
std::string Shown(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string shown;
  shown.reserve(text.size());
  for (size_t at = 0; at < text.size();) {
    const size_t length = engine::Utf8SequenceLength(text, at);
    // Unsigned, because a negative char would give a negative index into the hex digits below.
    const auto byte = static_cast<unsigned char>(text[at]);
    // The byte order mark is valid UTF-8 but can't be seen, so it must be caught before the branch
    // that copies whole letters.
    if (length == 3 && text.substr(at, 3) == "\xEF\xBB\xBF") {
      shown += "\\ufeff";
    } else if (byte == 0) {
      shown += "\\0";
    } else if (length == 0 || byte < 0x20 || byte == 0x7F) {
      shown += "\\x";
      shown += kHex[byte >> 4];
      shown += kHex[byte & 0xF];
      // Moves on by a single byte, so that the byte after a broken one is examined as a possible
      // start of its own.
      at += 1;
      continue;
    } else {
      shown += text.substr(at, length);
    }
    // A zero byte is the one case that can arrive here with length 0; counting it as 1 keeps the
    // loop moving.
    at += length == 0 ? 1 : length;
  }
  return shown;
}

engine::Result<Script> ParseScript(const std::string& text) {
  Script script;
  std::istringstream in(text);
  int number = 0;
  // The open repeat blocks, by the index of their repeat command.
  std::vector<size_t> blocks;
  for (std::string line; std::getline(in, line);) {
    ++number;
    // A comment starts at a hash anywhere in the line, even inside text to type or to look for, so
    // such text can't contain one.
    if (auto hash = line.find('#'); hash != std::string::npos)
      line.resize(hash);
    std::vector<std::string> words = Split(line);
    if (words.empty())
      continue;
    // A block stays as its two commands and is played as a loop, so nested blocks cost no more
    // memory than their lines.
    if (words[0] == "repeat") {
      const std::optional<int> times =
          words.size() == 2 ? engine::ParseInt(words[1]) : std::nullopt;
      if (!times || *times < 1)
        return SyntaxError(number, "repeat takes a whole number of times, 1 or more");
      // An index and not a pointer, because the list may move its commands in memory as it grows.
      blocks.push_back(script.commands.size());
      ScriptCommand& repeat = script.commands.emplace_back();
      repeat.line = number;
      repeat.verb = "repeat";
      repeat.times = *times;
      continue;
    }
    if (words[0] == "end") {
      if (blocks.empty() || words.size() != 1)
        return SyntaxError(number, "'end' without its 'repeat'");
      const size_t start = blocks.back();
      blocks.pop_back();
      // Must be set before the "end" command is added, while the size still equals the index it
      // will get. For a block of one tap, "repeat" at 0 gets partner 2 and "end" at 2 gets partner
      // 0.
      script.commands[start].partner = script.commands.size();
      ScriptCommand& end = script.commands.emplace_back();
      end.line = number;
      end.verb = "end";
      end.partner = start;
      continue;
    }
    ScriptCommand c;
    c.line = number;
    c.verb = words[0];
    c.args.assign(words.begin() + 1, words.end());
    const auto start = line.find(c.verb) + c.verb.size();
    const auto first = line.find_first_not_of(" \t", start);
    // Cuts trailing blanks and the carriage return of a Windows ending. For "pause\r" the first
    // character found is that return at 5 and the last kept is at 4, so the length comes to 0 and
    // the rest is empty.
    const auto last = line.find_last_not_of(" \t\r");
    if (first != std::string::npos)
      c.rest = line.substr(first, last - first + 1);
    if (auto status = Read(c); !status)
      return status.error();
    script.commands.push_back(std::move(c));
  }
  if (!blocks.empty())
    return SyntaxError(script.commands[blocks.back()].line, "'repeat' without its 'end'");
  return script;
}

engine::Result<Script> LoadScript(const std::filesystem::path& file) {
  auto cannot = [&](const std::string& why) {
    return engine::Error{engine::ErrorCode::NotFound,
                         "cannot read " + Shown(file.string()) + ": " + why};
  };
  std::error_code ec;
  // On some systems a folder opens like a file and fails only when read, so it is ruled out first
  // for a clearer message. If this query itself fails, it counts as "not a folder" and the opening
  // below reports the trouble.
  if (std::filesystem::is_directory(file, ec))
    return cannot("it is a folder");
  std::ifstream in(file, std::ios::binary);
  if (!in)
    return cannot(std::generic_category().message(errno));
  // Read one byte past the limit, so a longer file (or an endless one such as /dev/zero) is
  // refused without reading the rest. The text grows by blocks as it is read: a script is a few
  // kilobytes, and a buffer of the limit's size would be cleared and touched whole for it.
  std::string text;
  constexpr size_t kBlock = size_t{1} << 16;
  while (in && text.size() <= kMaxScriptBytes) {
    const size_t had = text.size();
    text.resize(std::min(had + kBlock, kMaxScriptBytes + 1));
    in.read(text.data() + had, static_cast<std::streamsize>(text.size() - had));
    // Cuts the text back to the bytes that arrived. The last block is usually short, and its
    // unused part would otherwise stay in the script as zero bytes.
    text.resize(had + static_cast<size_t>(in.gcount()));
  }
  // Reaching the end of the file sets the fail bit as well, so only the bad bit tells a broken
  // read from a normal end.
  if (in.bad())
    return cannot("the read failed");
  if (text.size() > kMaxScriptBytes) {
    return cannot("it is larger than " + std::to_string(kMaxScriptBytes) +
                  " bytes, the most a script may hold");
  }
  return ParseScript(text);
}

ScriptOutcome RunScript(const Script& script, engine::Engine& engine, const engine::LogCapture& log,
                        double frame_seconds) {
  ScriptOutcome outcome;
  // Records a failure without stopping the script, so one run can report several. The same line
  // goes to the outcome and to the engine's log.
  auto fail = [&](const ScriptCommand& c, const std::string& what) {
    ++outcome.failures;
    outcome.messages.push_back("script line " + std::to_string(c.line) + ": " + Shown(what));
    engine::Log::Error(outcome.messages.back());
  };
  // How many more times each open block plays, innermost last.
  std::vector<int> remaining;
  // Tested before each command, so nothing after a quit is played, whether the script or the game
  // asked for it.
  for (size_t i = 0; i < script.commands.size() && !engine.hasQuit(); ++i) {
    const ScriptCommand& c = script.commands[i];
    if (c.verb == "repeat") {
      remaining.push_back(c.times);
    } else if (c.verb == "end") {
      // With "repeat 3" the count goes 3, 2, 1, 0: the first two ends jump back and the third
      // drops the block, so the body plays three times. The partner is the "repeat" command
      // itself, and the loop's own increment steps past it, so its count isn't pushed again.
      if (--remaining.back() > 0)
        i = c.partner;  // the block's first command is next
      else
        remaining.pop_back();
    } else if (c.verb == "wait") {
      engine.RunFor(c.seconds, frame_seconds);
    } else if (c.verb == "frames") {
      for (int i = 0; i < c.frames && !engine.hasQuit(); ++i) {
        engine.Tick(frame_seconds);
      }
    } else if (c.verb == "key") {
      engine.input().PressKey(*engine::ParseKeyCode(c.args[0]));
    } else if (c.verb == "tap" || c.verb == "drag") {
      if (std::string what = PlayPointer(engine, c, frame_seconds); !what.empty())
        fail(c, what);
    } else if (c.verb == "type") {
      engine::GameObject* object = engine::GameObject::Find(c.args[0]);
      engine::InputField* field =
          object ? object->GetComponentInChildren<engine::InputField>() : nullptr;
      if (!field)
        fail(c, "no active " + c.args[0] + " with an input field");
      else
        field->Enter(c.rest);
    } else if (c.verb == "pause") {
      engine.SetApplicationPaused(true);
    } else if (c.verb == "resume") {
      engine.SetApplicationPaused(false);
    } else if (c.verb == "wait-scene") {
      // Measured in unscaled time, so the limit still runs out when the game has set its time
      // scale to 0.
      const int64_t end = engine.clock().unscaled_time_us() + engine::ToMicroseconds(c.seconds);
      auto active = [&] {
        const engine::Scene* scene = engine.scenes().activeScene();
        return scene && scene->name() == c.args[0];
      };
      // A scene that is already active passes without a tick.
      while (!active() && !engine.hasQuit() && engine.clock().unscaled_time_us() < end) {
        engine.Tick(frame_seconds);
      }
      // Asked again because the loop also ends on a quit or on the limit, and the last tick may
      // just have brought the scene in.
      if (!active())
        fail(c, "scene " + c.args[0] + " did not become active");
    } else if (c.verb == "expect-scene") {
      const engine::Scene* scene = engine.scenes().activeScene();
      const std::string name = scene ? scene->name() : "(none)";
      if (name != c.args[0])
        fail(c, "active scene is " + name + ", expected " + c.args[0]);
    } else if (c.verb == "expect-pref") {
      if (std::string what = ExpectPref(engine.preferences(), c); !what.empty())
        fail(c, what);
    } else if (c.verb == "set-pref") {
      SetPref(engine.preferences(), c);
    } else if (c.verb == "expect-log") {
      if (!log.Contains(c.rest))
        fail(c, "no log line contains \"" + c.rest + "\"");
    } else if (c.verb == "expect-log-count") {
      if (const int count = log.Count(c.rest); count != c.frames) {
        fail(c, std::to_string(count) + " log line(s) contain \"" + c.rest + "\", expected " +
                    std::to_string(c.frames));
      }
    } else if (IsShownCheck(c.verb)) {
      if (std::string what = CheckShown(c, engine); !what.empty())
        fail(c, what);
    } else if (c.verb == "scene") {
      // The scene can be looked up only now, as parsing has no engine to ask; Read has checked no
      // more than that the number isn't negative.
      const std::string name = engine.scenes().NameOfBuildIndex(c.build_position);
      if (name.empty())
        fail(c, "no scene at build position " + c.args[0]);
      else
        engine.scenes().LoadNow(name);
    } else if (c.verb == "seed") {
      engine.random().Seed(c.seed);
    } else if (c.verb == "screenshot") {
      // The screen is checked even when the picture couldn't be saved, and each fault found counts
      // as a failure of its own.
      if (auto status = engine::SaveScreenshot(c.args[0]); !status)
        fail(c, status.error().message);
      // Every picture a script takes is looked at too (app/screen_check.h).
      for (const std::string& fault : CheckScreen())
        fail(c, fault);
    } else if (IsStandInVerb(c.verb)) {
      PlayStandIn(c, engine);
    } else if (c.verb == "quit") {
      engine.RequestQuit();
      // A frame follows the request at once, since the loop plays no later command that would tick
      // after a quit.
      engine.Tick(frame_seconds);
    }
  }
  return outcome;
}

}  // namespace app
