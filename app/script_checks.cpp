/*
 * Compares what the running engine shows and plays with what a script line asks for. Each check
 * takes the parsed command, finds the object by name or asks the engine's audio, and returns an
 * empty string when the expectation holds or the failure message when it does not. Two verbs have
 * a read step that must come first, since it turns words into the numbers their check compares.
 * The checks run no frames themselves, so they judge the state left by the commands before them.
 * The table at the end ties each verb to its functions.
 */
#include "app/script_checks.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/animation/animator.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/clip_history.h"
#include "engine/math/number_parse.h"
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
  // A disabled text does not count as shown, so the search falls through to the text mesh and then
  // to the objects below. The result points into the component, so use it before anything can
  // change or destroy that component.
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
  // Each turn skips blanks and then one word. With "Title Hello  world" and a skip of 1, the
  // position goes 0, 5, then 6, giving "Hello  world" with both inner blanks kept. When words run
  // out the position stays npos through the later searches, and the result is empty. The view
  // refers to the caller's text and must not outlive it.
  size_t at = 0;
  for (int i = 0; i < skip; ++i) {
    at = rest.find_first_not_of(" \t", at);
    at = rest.find_first_of(" \t", at);
  }
  at = rest.find_first_not_of(" \t", at);
  return at == std::string_view::npos ? std::string_view() : rest.substr(at);
}

// Walks the whole world and stops at the first source playing the clip; components of other types
// come back null from the cast and are passed over.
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

// The quotes make blanks at either end of a text visible in a failure message, and an empty text
// shows as a pair of quotes.
std::string Quoted(std::string_view text) {
  std::string quoted;
  quoted.reserve(text.size() + 2);
  quoted += '"';
  quoted += text;
  quoted += '"';
  return quoted;
}

std::string NoObject(const std::string& name) {
  return "no active object named " + name;
}

std::string ExpectActive(const ScriptCommand& c, ScriptPlayer&) {
  return engine::GameObject::Find(c.args[0]) ? std::string() : NoObject(c.args[0]);
}

// An object that does not exist counts as inactive, so this holds after an object is destroyed as
// well as after it is hidden.
std::string ExpectInactive(const ScriptCommand& c, ScriptPlayer&) {
  return engine::GameObject::Find(c.args[0]) ? c.args[0] + " is active" : std::string();
}

std::string ExpectText(const ScriptCommand& c, ScriptPlayer&) {
  const std::string& name = c.args[0];
  const engine::GameObject* object = engine::GameObject::Find(name);
  if (!object)
    return NoObject(name);
  // The wanted text comes from the raw line, not from the split words, because joining words again
  // would lose the exact blanks between them. The comparison below is exact, including case.
  const std::string_view want = RestAfter(c.rest, 1);
  const std::string* shown = TextShownBy(*object);
  if (!shown)
    return name + " shows no text";
  if (*shown == want)
    return {};
  return name + " shows " + Quoted(*shown) + ", expected " + Quoted(want);
}

engine::Status ReadTimeScale(ScriptCommand& c) {
  return ReadNumber(c, 0, c.time_scale);
}

std::string ExpectTimeScale(const ScriptCommand& c, ScriptPlayer&) {
  const double scale = engine::Time::timeScale();
  // The wanted scale was read as a float, and decimals such as 0.3 are not exact in it (about
  // 0.00000001 off), so equality would fail. The margin absorbs that, while 0.999 against 1 still
  // fails.
  if (std::fabs(scale - c.time_scale) < 1e-4)
    return {};
  std::ostringstream said;
  said << "time scale is " << scale << ", expected " << c.args[0];
  return said.str();
}

// A clip's name may hold blanks ("star lost"): it is the rest of the line.
std::string ExpectPlayed(const ScriptCommand& c, ScriptPlayer& p) {
  // Asks the history, not the sources, so a clip that has already ended still passes;
  // expect-playing is the one that needs it to be sounding now.
  return p.engine.audio().clipHistory().TimesBegun(c.rest) > 0
             ? std::string()
             : "no source began the clip " + c.rest;
}

std::string ExpectPlaying(const ScriptCommand& c, ScriptPlayer& p) {
  return AnyPlays(p.engine, c.rest) ? std::string() : "the clip " + c.rest + " is not playing";
}

// A last word that is a number is the level the clip is heard at, and the rest is its name.
engine::Status ReadHeard(ScriptCommand& c) {
  // A lone word is the clip's name even if it is a number, so a clip named "7" can be asked for.
  if (c.args.size() < 2)
    return {};
  const std::optional<float> level = engine::ParseFloat(c.args.back());
  if (!level)
    return {};
  // Written as a negated range so that a value that is not a number, for which both comparisons
  // are false, is refused too.
  if (!(*level >= 0 && *level <= 1)) {
    return ScriptSyntaxError(c.line,
                             c.verb + " takes a level from 0 to 1, not '" + c.args.back() + "'");
  }
  // Holding a float here is what tells the check that a level was given. Without one the variant
  // keeps its initial string, so a level of 0 stays distinct from no level.
  c.expected = *level;
  // The text after the verb ends with the level; the name is what comes before it.
  c.rest.resize(c.rest.size() - c.args.back().size());
  // Drops the blanks left before the level: "star lost 0.15" is cut to 10 characters, its last
  // non-blank is at 8, and 9 remain, "star lost". A blank left at the end would make the name
  // match no clip.
  c.rest.resize(c.rest.find_last_not_of(" \t") + 1);
  return {};
}

// What the last frame's mix holds of the clip: what tests read of a headless run.
std::string ExpectHeard(const ScriptCommand& c, ScriptPlayer& p) {
  const std::string& clip = c.rest;
  const std::optional<float> heard = p.engine.audio().mixer().HeardLevel(clip);
  if (!heard) {
    // Separates the two reasons for silence, so the message says whether to look at the game's
    // playback or at the recording and mix.
    if (!AnyPlays(p.engine, clip))
      return "the clip " + clip + " is not heard: it does not play";
    return "the clip " + clip +
           " plays, but none of it is in the frame's mix (no recording of it is packaged, or it "
           "is muted or paused)";
  }
  const float* want = std::get_if<float>(&c.expected);
  // With no level, being in the mix is enough. Otherwise the margin is a tenth of the level but at
  // least 0.01: 0.15 accepts about 0.135 to 0.165, while 0.05 gets 0.01 instead of 0.005. Without
  // that floor a level of 0 would need an exact match.
  if (!want || std::fabs(*heard - *want) <= std::max(0.1f * *want, 0.01f))
    return {};
  std::ostringstream said;
  said << "the clip " << clip << " is heard at " << *heard << ", expected about " << *want;
  return said.str();
}

std::string ExpectState(const ScriptCommand& c, ScriptPlayer&) {
  const std::string& name = c.args[0];
  const engine::GameObject* object = engine::GameObject::Find(name);
  if (!object)
    return NoObject(name);
  const auto* animator = object->GetComponent<engine::Animator>();
  if (!animator)
    return name + " has no animator";
  const std::string& state = animator->currentStateName();
  // Compares the real name; "(none)" is only how the message words an empty one, so a script
  // cannot ask for it.
  if (state == c.args[1])
    return {};
  return name + " is in the state " + (state.empty() ? "(none)" : state) + ", expected " +
         c.args[1];
}

std::string ExpectSprite(const ScriptCommand& c, ScriptPlayer&) {
  const std::string& name = c.args[0];
  const engine::GameObject* object = engine::GameObject::Find(name);
  if (!object)
    return NoObject(name);
  const auto* sprite = object->GetComponent<engine::SpriteRenderer>();
  // A renderer that is disabled or on an inactive object fails here, even when it holds the
  // expected picture.
  if (!sprite || !sprite->isActiveAndEnabled())
    return name + " shows no sprite";
  if (sprite->sprite == c.args[1])
    return {};
  return name + " shows the picture " + (sprite->sprite.empty() ? "(none)" : sprite->sprite) +
         ", expected " + c.args[1];
}

}  // namespace

// The functions index their words without checking, so the lower bound in a row's words must cover
// the highest index used, such as 2 for expect-state. A verb whose command needs numbers also
// needs its read function in the row.
std::vector<ScriptVerb> ShownCheckVerbs() {
  return {
      {.name = "expect-active",
       .arguments = "NAME",
       .words = {1, 1},
       .help = "an object named NAME is active (shown)",
       .play = ExpectActive},
      {.name = "expect-inactive",
       .arguments = "NAME",
       .words = {1, 1},
       .help = "no object named NAME is active",
       .play = ExpectInactive},
      {.name = "expect-text",
       .arguments = "NAME TEXT",
       .words = {2, kMostWords},
       .help = "the text on NAME (or the first under it) reads TEXT",
       .play = ExpectText},
      {.name = "expect-time-scale",
       .arguments = "SCALE",
       .words = {1, 1},
       .help = "the game's time scale is SCALE (0 in a pause)",
       .read = ReadTimeScale,
       .play = ExpectTimeScale},
      {.name = "expect-played",
       .arguments = "CLIP",
       .words = {1, kMostWords},
       .help = "some source began the clip CLIP during the run (a name may hold blanks)",
       .play = ExpectPlayed},
      {.name = "expect-playing",
       .arguments = "CLIP",
       .words = {1, kMostWords},
       .help = "the clip CLIP plays now (a name may hold blanks)",
       .play = ExpectPlaying},
      {.name = "expect-heard",
       .arguments = "CLIP [LEVEL]",
       .words = {1, kMostWords},
       .help = "the last frame's mix holds the clip CLIP (it plays and its recording is "
               "packaged); with LEVEL (0 to 1, the line's last word), its loudest sample is "
               "within a tenth of LEVEL",
       .read = ReadHeard,
       .play = ExpectHeard},
      {.name = "expect-state",
       .arguments = "NAME STATE",
       .words = {2, 2},
       .help = "the animator on NAME is in its state STATE",
       .play = ExpectState},
      {.name = "expect-sprite",
       .arguments = "NAME PICTURE",
       .words = {2, 2},
       .help = "the sprite on NAME shows the picture PICTURE",
       .play = ExpectSprite},
  };
}

}  // namespace app
