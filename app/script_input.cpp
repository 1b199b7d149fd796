#include "app/script_input.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <variant>

#include "engine/input.h"
#include "engine/math/number_parse.h"
#include "engine/objects/game_object.h"
#include "engine/objects/world.h"
#include "engine/render/screen_bounds.h"
#include "engine/ui/input_field.h"
#include "engine/ui/screen_rect.h"

namespace app {
namespace {

// The length of a drag when the script gives none.
constexpr double kDefaultDragSeconds = 0.5;

engine::Status ReadKey(ScriptCommand& c) {
  if (!engine::ParseKeyCode(c.args[0]))
    return ScriptSyntaxError(c.line, "unknown key '" + c.args[0] + "'");
  return {};
}

std::string PlayKey(const ScriptCommand& c, ScriptPlayer& p) {
  p.engine.input().PressKey(*engine::ParseKeyCode(c.args[0]));
  return {};
}

// Reads the point at `c.args[i]` and `c.args[i + 1]`.
engine::Status ReadPoint(const ScriptCommand& c, size_t i, engine::Vector2& point) {
  if (auto status = ReadNumber(c, i, point.x); !status)
    return status;
  return ReadNumber(c, i + 1, point.y);
}

// tap NAME | tap X Y: two words are a point.
engine::Status ReadTap(ScriptCommand& c) {
  if (c.args.size() == 1)
    return {};
  c.point.emplace();
  return ReadPoint(c, 0, *c.point);
}

// drag NAME X Y [SECONDS] | drag X1 Y1 X2 Y2 [SECONDS]: a first word that is a number starts a
// point.
engine::Status ReadDrag(ScriptCommand& c) {
  const bool named = !engine::ParseFloat(c.args[0]);
  if (!named && c.args.size() < 4)
    return ScriptSyntaxError(c.line, "drag takes NAME X Y [SECONDS] or X1 Y1 X2 Y2 [SECONDS]");
  if (named && c.args.size() > 4)
    return ScriptSyntaxError(c.line, "wrong number of arguments for 'drag'");
  size_t next = 1;
  if (!named) {
    c.point.emplace();
    if (auto status = ReadPoint(c, 0, *c.point); !status)
      return status;
    next = 2;
  }
  if (auto status = ReadPoint(c, next, c.to); !status)
    return status;
  c.seconds = kDefaultDragSeconds;
  return c.args.size() > next + 2 ? ReadSeconds(c, next + 2) : engine::Status{};
}

// Whether `object` is the active object `name` a command may reach: active, and not going.
bool IsActiveNamed(const engine::GameObject& object, const std::string& name) {
  return object.name() == name && object.activeInHierarchy() && !object.destroy_requested();
}

// The point a command starts at: its point, or the middle of what shows on screen of the first
// active object by its name; none when nothing of it shows. Asked every frame a script waits to
// tap what may show, so it makes no text.
std::optional<engine::Vector2> ShownPointOf(const ScriptCommand& c) {
  if (c.point)
    return *c.point;
  const std::string& name = c.args[0];
  for (const auto& object : engine::World::Current().objects()) {
    if (!IsActiveNamed(*object, name))
      continue;
    if (const std::optional<engine::Rect> shown = engine::ShownScreenBoundsOf(*object))
      return engine::CenterOf(*shown);
  }
  return std::nullopt;
}

// Where a tap or drag starts: the point given, or the middle of what shows of the named active
// object (a rectangle where it stands now, or a sprite or 2D collider as the main camera shows
// it). Of several active objects with the name (the copies of a strip's cell, say) the first one
// that shows on screen. What went wrong otherwise.
std::variant<engine::Vector2, std::string> StartOf(const ScriptCommand& c) {
  if (const std::optional<engine::Vector2> point = ShownPointOf(c))
    return *point;
  const std::string& name = c.args[0];
  const auto& objects = engine::World::Current().objects();
  const bool active = std::ranges::any_of(
      objects, [&](const auto& object) { return IsActiveNamed(*object, name); });
  if (!active)
    return "no active object named " + name;
  return name + " has no rectangle, sprite or collider on screen to tap";
}

std::string PlayTap(const ScriptCommand& c, ScriptPlayer& p) {
  const auto start = StartOf(c);
  if (const auto* why = std::get_if<std::string>(&start))
    return *why;
  p.engine.input().Tap(std::get<engine::Vector2>(start));
  return {};
}

// A tap on NAME when some copy of it shows, else nothing: what a child cannot see, it cannot tap.
std::string PlayTapIfShown(const ScriptCommand& c, ScriptPlayer& p) {
  if (const std::optional<engine::Vector2> point = ShownPointOf(c))
    p.engine.input().Tap(*point);
  return {};
}

// Presses at the start, moves to `c.to` in equal steps over `c.seconds` (a step a frame, at
// least one), and lifts there: each event in a frame of its own.
std::string PlayDrag(const ScriptCommand& c, ScriptPlayer& p) {
  const auto start = StartOf(c);
  if (const auto* why = std::get_if<std::string>(&start))
    return *why;
  const engine::Vector2 from = std::get<engine::Vector2>(start);
  engine::Engine& engine = p.engine;
  constexpr int kMouse = engine::Input::kMousePointer;
  // Counted in the clock's microseconds, so no length of drag overflows the count.
  const int64_t frame_us = std::max<int64_t>(1, engine::ToMicroseconds(p.frame_seconds));
  const int64_t steps =
      std::max<int64_t>(1, (engine::ToMicroseconds(c.seconds) + frame_us - 1) / frame_us);
  engine.input().PointerDown(kMouse, from);
  engine.Tick(p.frame_seconds);
  for (int64_t i = 1; i <= steps && !engine.hasQuit(); ++i) {
    const float t = static_cast<float>(static_cast<double>(i) / static_cast<double>(steps));
    engine.input().PointerMove(kMouse, from + (c.to - from) * t);
    engine.Tick(p.frame_seconds);
  }
  engine.input().PointerUp(kMouse, c.to);
  engine.Tick(p.frame_seconds);
  return {};
}

engine::Status ReadType(ScriptCommand& c) {
  DropFirstWord(c);
  return {};
}

std::string PlayType(const ScriptCommand& c, ScriptPlayer&) {
  engine::GameObject* object = engine::GameObject::Find(c.args[0]);
  engine::InputField* field =
      object ? object->GetComponentInChildren<engine::InputField>() : nullptr;
  if (!field)
    return "no active " + c.args[0] + " with an input field";
  field->Enter(c.rest);
  return {};
}

}  // namespace

std::vector<ScriptVerb> InputVerbs() {
  return {
      {.name = "key",
       .arguments = "KEY",
       .words = {1, 1},
       .help = "press a key such as Escape (down next frame, up the frame after)",
       .read = ReadKey,
       .play = PlayKey},
      {.name = "tap",
       .arguments = "NAME | X Y",
       .words = {1, 2},
       .help = "tap the middle of the active object NAME where it shows on screen (of several "
               "with the name, the first that shows), or a screen point, with the mouse (down "
               "next frame, up the frame after)",
       .read = ReadTap,
       .play = PlayTap},
      {.name = "tap-if-shown",
       .arguments = "NAME",
       .words = {1, 1},
       .help = "tap NAME as tap does when some active copy of it shows on screen; when none "
               "does, nothing (a thing taken out of view, which no player can tap)",
       .play = PlayTapIfShown},
      {.name = "drag",
       .arguments = "NAME X Y [SECONDS] | X1 Y1 X2 Y2 [SECONDS]",
       .words = {3, 5},
       .help = "press the middle of NAME (or a point), move to X Y over SECONDS (default 0.5), "
               "a step a frame, and lift; runs those frames",
       .read = ReadDrag,
       .play = PlayDrag},
      {.name = "type",
       .arguments = "NAME TEXT",
       .words = {2, kMostWords},
       .help = "type TEXT into the input field on (or under) the active object NAME and end the "
               "edit",
       .read = ReadType,
       .play = PlayType},
  };
}

}  // namespace app
