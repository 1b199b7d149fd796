#include "app/script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <variant>

#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/ui/screen_rect.h"

namespace app {
namespace {

std::vector<std::string> Split(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string w; in >> w;)
    words.push_back(w);
  return words;
}

bool ParseNumber(const std::string& text, double& value) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc() && ptr == end && std::isfinite(value);
}

engine::Error SyntaxError(int line, const std::string& what) {
  return {engine::ErrorCode::InvalidArgument, "script line " + std::to_string(line) + ": " + what};
}

// How many words each verb takes: minimum and maximum.
const std::map<std::string, std::pair<size_t, size_t>>& Arity() {
  static const std::map<std::string, std::pair<size_t, size_t>> arity = {
      {"wait", {1, 1}},         {"frames", {1, 1}},      {"key", {1, 1}},
      {"pause", {0, 0}},        {"resume", {0, 0}},      {"wait-scene", {1, 2}},
      {"expect-scene", {1, 1}}, {"expect-pref", {3, 3}}, {"expect-log", {1, 1000}},
      {"quit", {0, 0}},         {"tap", {1, 2}},         {"drag", {3, 5}},
  };
  return arity;
}

bool IsNumber(const std::string& text) {
  double value = 0;
  return ParseNumber(text, value);
}

// A number the syntax check has already accepted.
double NumberOf(const std::string& text) {
  double value = 0;
  ParseNumber(text, value);
  return value;
}

// Whether a tap or drag starts on a named object (else on a screen point).
bool StartsOnAnObject(const ScriptCommand& c) {
  return c.verb == "tap" ? c.args.size() == 1 : !IsNumber(c.args[0]);
}

// The length of a drag when the script gives none.
constexpr double kDefaultDragSeconds = 0.5;

// tap NAME | tap X Y, drag NAME X Y [SECONDS] | drag X1 Y1 X2 Y2 [SECONDS].
engine::Status CheckPointerVerb(const ScriptCommand& c) {
  const bool named = StartsOnAnObject(c);
  if (c.verb == "drag" && !named && c.args.size() < 4) {
    return SyntaxError(c.line, "drag takes NAME X Y [SECONDS] or X1 Y1 X2 Y2 [SECONDS]");
  }
  if (c.verb == "drag" && named && c.args.size() > 4) {
    return SyntaxError(c.line, "wrong number of arguments for 'drag'");
  }
  for (size_t i = named ? 1 : 0; i < c.args.size(); ++i) {
    if (!IsNumber(c.args[i]))
      return SyntaxError(c.line, "'" + c.args[i] + "' is not a number");
  }
  const size_t seconds_at = named ? 3 : 4;
  if (c.verb == "drag" && c.args.size() > seconds_at && NumberOf(c.args[seconds_at]) < 0) {
    return SyntaxError(c.line, "drag time '" + c.args[seconds_at] + "' is negative");
  }
  return {};
}

engine::Status Check(const ScriptCommand& c) {
  auto it = Arity().find(c.verb);
  if (it == Arity().end())
    return SyntaxError(c.line, "unknown command '" + c.verb + "'");
  const auto [least, most] = it->second;
  if (c.args.size() < least || c.args.size() > most) {
    return SyntaxError(c.line, "wrong number of arguments for '" + c.verb + "'");
  }
  double number = 0;
  if ((c.verb == "wait" || c.verb == "frames") && !ParseNumber(c.args[0], number)) {
    return SyntaxError(c.line, "'" + c.args[0] + "' is not a number");
  }
  if (c.verb == "wait-scene" && c.args.size() == 2 && !ParseNumber(c.args[1], number)) {
    return SyntaxError(c.line, "'" + c.args[1] + "' is not a number");
  }
  if (c.verb == "key" && !engine::ParseKeyCode(c.args[0])) {
    return SyntaxError(c.line, "unknown key '" + c.args[0] + "'");
  }
  if (c.verb == "tap" || c.verb == "drag")
    return CheckPointerVerb(c);
  if (c.verb == "expect-pref" && c.args[0] != "int" && c.args[0] != "float" &&
      c.args[0] != "string") {
    return SyntaxError(c.line, "expect-pref takes int, float or string");
  }
  return {};
}

std::string ExpectPref(const engine::Preferences& prefs, const ScriptCommand& c) {
  const std::string& type = c.args[0];
  const std::string& key = c.args[1];
  const std::string& want = c.args[2];
  if (!prefs.HasKey(key))
    return "preference " + key + " is not set";
  std::string got;
  if (type == "int") {
    got = std::to_string(prefs.GetInt(key, 0));
    double expected = 0;
    if (ParseNumber(want, expected) && prefs.GetInt(key, 0) == static_cast<int>(expected))
      return {};
  } else if (type == "float") {
    const float value = prefs.GetFloat(key, NAN);
    got = std::to_string(value);
    double expected = 0;
    if (ParseNumber(want, expected) && std::fabs(value - expected) < 1e-4)
      return {};
  } else {
    got = prefs.GetString(key, "");
    if (got == want)
      return {};
  }
  return "preference " + key + " is " + got + ", expected " + want;
}

engine::Vector2 PointAt(const ScriptCommand& c, size_t first) {
  return {static_cast<float>(NumberOf(c.args[first])),
          static_cast<float>(NumberOf(c.args[first + 1]))};
}

// Where a tap or drag starts: the middle of the named active object's rectangle, or the point
// given; `next` is set to the index of the words that follow. What went wrong otherwise.
std::variant<engine::Vector2, std::string> StartOf(const ScriptCommand& c, size_t& next) {
  if (!StartsOnAnObject(c)) {
    next = 2;
    return PointAt(c, 0);
  }
  next = 1;
  const engine::GameObject* object = engine::GameObject::Find(c.args[0]);
  if (!object)
    return "no active object named " + c.args[0];
  const engine::RectTransform* rect = object->rectTransform();
  if (!rect)
    return c.args[0] + " has no rectangle to tap";
  return engine::CenterOf(engine::ScreenRectOf(*rect));
}

// Presses at `from`, moves to `to` in equal steps over `seconds` (a step a frame, at least one),
// and lifts at `to`: each event in a frame of its own.
void Drag(engine::Engine& engine, engine::Vector2 from, engine::Vector2 to, double seconds,
          double frame_seconds) {
  constexpr int kMouse = engine::Input::kMousePointer;
  const int steps = std::max(1, static_cast<int>(std::ceil(seconds / frame_seconds - 1e-9)));
  engine.input().PointerDown(kMouse, from);
  engine.Tick(frame_seconds);
  for (int i = 1; i <= steps && !engine.hasQuit(); ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(steps);
    engine.input().PointerMove(kMouse, from + (to - from) * t);
    engine.Tick(frame_seconds);
  }
  engine.input().PointerUp(kMouse, to);
  engine.Tick(frame_seconds);
}

// Plays a tap or a drag; what went wrong, or nothing.
std::string PlayPointer(engine::Engine& engine, const ScriptCommand& c, double frame_seconds) {
  size_t next = 0;
  const auto start = StartOf(c, next);
  if (const auto* why = std::get_if<std::string>(&start))
    return *why;
  const engine::Vector2 from = std::get<engine::Vector2>(start);
  if (c.verb == "tap") {
    engine.input().Tap(from);
    return {};
  }
  const double seconds =
      c.args.size() > next + 2 ? NumberOf(c.args[next + 2]) : kDefaultDragSeconds;
  Drag(engine, from, PointAt(c, next), seconds, frame_seconds);
  return {};
}

}  // namespace

engine::Result<Script> ParseScript(const std::string& text) {
  Script script;
  std::istringstream in(text);
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    if (auto hash = line.find('#'); hash != std::string::npos)
      line.resize(hash);
    std::vector<std::string> words = Split(line);
    if (words.empty())
      continue;
    ScriptCommand c;
    c.line = number;
    c.verb = words[0];
    c.args.assign(words.begin() + 1, words.end());
    const auto start = line.find(c.verb) + c.verb.size();
    const auto first = line.find_first_not_of(" \t", start);
    const auto last = line.find_last_not_of(" \t\r");
    if (first != std::string::npos)
      c.rest = line.substr(first, last - first + 1);
    if (auto status = Check(c); !status)
      return status.error();
    script.commands.push_back(std::move(c));
  }
  return script;
}

engine::Result<Script> LoadScript(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in)
    return engine::Error{engine::ErrorCode::NotFound, "cannot read " + file.string()};
  std::ostringstream text;
  text << in.rdbuf();
  return ParseScript(text.str());
}

ScriptOutcome RunScript(const Script& script, engine::Engine& engine, const engine::LogCapture& log,
                        double frame_seconds) {
  ScriptOutcome outcome;
  auto fail = [&](const ScriptCommand& c, const std::string& what) {
    ++outcome.failures;
    outcome.messages.push_back("script line " + std::to_string(c.line) + ": " + what);
    engine::Log::Error(outcome.messages.back());
  };
  for (const ScriptCommand& c : script.commands) {
    if (engine.hasQuit())
      break;
    if (c.verb == "wait") {
      engine.RunFor(std::stod(c.args[0]), frame_seconds);
    } else if (c.verb == "frames") {
      for (int i = 0, n = std::stoi(c.args[0]); i < n && !engine.hasQuit(); ++i) {
        engine.Tick(frame_seconds);
      }
    } else if (c.verb == "key") {
      engine.input().PressKey(*engine::ParseKeyCode(c.args[0]));
    } else if (c.verb == "tap" || c.verb == "drag") {
      if (std::string what = PlayPointer(engine, c, frame_seconds); !what.empty())
        fail(c, what);
    } else if (c.verb == "pause") {
      engine.SetApplicationPaused(true);
    } else if (c.verb == "resume") {
      engine.SetApplicationPaused(false);
    } else if (c.verb == "wait-scene") {
      const double limit = c.args.size() == 2 ? std::stod(c.args[1]) : 60.0;
      const int64_t end = engine.clock().unscaled_time_us() + engine::ToMicroseconds(limit);
      auto active = [&] {
        const engine::Scene* scene = engine.scenes().activeScene();
        return scene && scene->name() == c.args[0];
      };
      while (!active() && !engine.hasQuit() && engine.clock().unscaled_time_us() < end) {
        engine.Tick(frame_seconds);
      }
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
    } else if (c.verb == "expect-log") {
      if (!log.Contains(c.rest))
        fail(c, "no log line contains \"" + c.rest + "\"");
    } else if (c.verb == "quit") {
      engine.RequestQuit();
      engine.Tick(frame_seconds);
    }
  }
  return outcome;
}

}  // namespace app
