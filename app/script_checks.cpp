#include "app/script_checks.h"

#include <cmath>
#include <sstream>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/clip_history.h"
#include "engine/objects/component_type.h"
#include "engine/objects/game_object.h"
#include "engine/objects/sprite_renderer.h"
#include "engine/objects/text_mesh.h"
#include "engine/time/time.h"
#include "engine/ui/graphic.h"

namespace app {
namespace {

// The text an object shows: its own text or text mesh, else the first text under it. Null when
// it shows none.
const std::string* TextShownBy(const engine::GameObject& object) {
  if (const auto* text = object.GetComponent<engine::Text>(); text && text->enabled())
    return &text->text;
  if (const auto* mesh = object.GetComponent<engine::TextMesh>(); mesh && mesh->enabled())
    return &mesh->text;
  if (const auto* text = object.GetComponentInChildren<engine::Text>())
    return &text->text;
  if (const auto* mesh = object.GetComponentInChildren<engine::TextMesh>())
    return &mesh->text;
  return nullptr;
}

// The words of a line after its first `skip` words, as written.
std::string_view RestAfter(std::string_view rest, int skip) {
  size_t at = 0;
  for (int i = 0; i < skip; ++i) {
    at = rest.find_first_not_of(" \t", at);
    at = rest.find_first_of(" \t", at);
  }
  at = rest.find_first_not_of(" \t", at);
  return at == std::string_view::npos ? std::string_view() : rest.substr(at);
}

bool AnyPlays(engine::Engine& engine, std::string_view clip) {
  for (const auto& object : engine.world().objects()) {
    for (const auto& component : object->components()) {
      const auto* source = engine::ComponentAs<engine::AudioSource>(component.get());
      if (source && source->IsPlayingClip(clip))
        return true;
    }
  }
  return false;
}

std::string Quoted(std::string_view text) {
  std::string quoted;
  quoted.reserve(text.size() + 2);
  quoted += '"';
  quoted += text;
  quoted += '"';
  return quoted;
}

}  // namespace

bool IsShownCheck(std::string_view verb) {
  return verb == "expect-active" || verb == "expect-inactive" || verb == "expect-text" ||
         verb == "expect-time-scale" || verb == "expect-played" || verb == "expect-playing" ||
         verb == "expect-state" || verb == "expect-sprite";
}

std::string CheckShown(const ScriptCommand& c, engine::Engine& engine) {
  const std::string& name = c.args[0];
  if (c.verb == "expect-time-scale") {
    const double scale = engine::Time::timeScale();
    if (std::fabs(scale - c.time_scale) < 1e-4)
      return {};
    std::ostringstream said;
    said << "time scale is " << scale << ", expected " << name;
    return said.str();
  }
  // A clip's name may hold blanks ("star lost"): it is the rest of the line.
  if (c.verb == "expect-played") {
    return engine.audio().clipHistory().TimesBegun(c.rest) > 0
               ? std::string()
               : "no source began the clip " + c.rest;
  }
  if (c.verb == "expect-playing")
    return AnyPlays(engine, c.rest) ? std::string() : "the clip " + c.rest + " is not playing";

  const engine::GameObject* object = engine::GameObject::Find(name);
  if (c.verb == "expect-inactive")
    return object ? name + " is active" : std::string();
  if (!object)
    return "no active object named " + name;
  if (c.verb == "expect-text") {
    const std::string_view want = RestAfter(c.rest, 1);
    const std::string* shown = TextShownBy(*object);
    if (!shown)
      return name + " shows no text";
    if (*shown == want)
      return {};
    return name + " shows " + Quoted(*shown) + ", expected " + Quoted(want);
  }
  if (c.verb == "expect-sprite") {
    const auto* sprite = object->GetComponent<engine::SpriteRenderer>();
    if (!sprite || !sprite->isActiveAndEnabled())
      return name + " shows no sprite";
    if (sprite->sprite == c.args[1])
      return {};
    return name + " shows the picture " + (sprite->sprite.empty() ? "(none)" : sprite->sprite) +
           ", expected " + c.args[1];
  }
  if (c.verb == "expect-state") {
    const auto* animator = object->GetComponent<engine::Animator>();
    if (!animator)
      return name + " has no animator";
    const std::string& state = animator->currentStateName();
    if (state == c.args[1])
      return {};
    return name + " is in the state " + (state.empty() ? "(none)" : state) + ", expected " +
           c.args[1];
  }
  return {};  // expect-active: the object was found active
}

}  // namespace app
