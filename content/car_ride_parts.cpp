/*
 * Holds what the ride's scenes share: a check of the packaged sounds and controllers, sound
 * sources, the voice manager and the lasting ride state. The check and the voice manager use the
 * same line counts and folder names, so a scene that passes the check finds each voice line it
 * loads. A scene should run the check first and build nothing when it fails.
 */
#include "content/car_ride_parts.h"

#include <set>
#include <utility>

#include "content/kit/checks.h"
#include "content/kit/world.h"
#include "engine/io/resources.h"
#include "engine/log.h"
#include "scenes/car_ride/c_global.h"
#include "scenes/car_ride/ride_language.h"

namespace content::car_ride {
namespace {

// Clips are numbered from 0, so 20 means teacher-0 to teacher-19. Raising a count requires the new
// clip in every ride language, or CheckData refuses the scene.
constexpr int kTeacherLines = 20;
constexpr int kGirlLines = 6;
// Compared letter for letter with the packaged clip names, spaces included.
const char* const kEffectNames[] = {
    "button", "radio",    "roof up",   "roof down",   "window up",     "window down",
    "wiper",  "horn",     "hood up",   "hood down",   "star lost",     "coin",
    "score",  "horn bus", "horn mail", "horn police", "horn traveler", "horn racing",
    "engine", "rain",     "game sound"};

// The result is both a folder name and part of an object name, so changing a spelling also means
// moving the clips. The last return covers a value outside the enum.
std::string LanguageName(Bomsel::C_Enums::me_Local language) {
  switch (language) {
    case Bomsel::C_Enums::me_Local::ENG:
      return "English";
    case Bomsel::C_Enums::me_Local::RUS:
      return "Russian";
    case Bomsel::C_Enums::me_Local::FRA:
      return "French";
    case Bomsel::C_Enums::me_Local::PORT:
      return "Portuguese";
    case Bomsel::C_Enums::me_Local::ISP:
      return "Spanish";
  }
  return "English";
}

// The names of the clips packaged directly in `folder`.
std::set<std::string> ClipNames(std::string_view folder) {
  std::set<std::string> names;
  for (const auto& clip : engine::Resources::Current().LoadAllClips(folder))
    names.insert(clip->name());
  return names;
}

std::shared_ptr<engine::AudioClip> Clip(const std::string& path) {
  return engine::Resources::Current().LoadClip(path);
}

}  // namespace

std::string VoiceFolder(Bomsel::C_Enums::me_Local language) {
  return "Sounds/CarRide/" + LanguageName(language) + "/";
}

bool CheckData(std::string_view scene, const std::vector<std::string>& controllers) {
  std::string missing;
  for (Bomsel::C_Enums::me_Local language : Bomsel::kRideLanguages) {
    const std::string folder = VoiceFolder(language);
    const std::set<std::string> names = ClipNames(folder);
    for (int i = 0; i < kTeacherLines && missing.empty(); ++i) {
      if (!names.count("teacher-" + std::to_string(i)))
        missing = "the clip " + folder + "teacher-" + std::to_string(i);
    }
    for (int i = 0; i < kGirlLines && missing.empty(); ++i) {
      if (!names.count("girl-" + std::to_string(i)))
        missing = "the clip " + folder + "girl-" + std::to_string(i);
    }
  }
  const std::set<std::string> effects = ClipNames(kEffects);
  for (const char* effect : kEffectNames) {
    if (missing.empty() && !effects.count(effect))
      missing = "the clip " + std::string(kEffects) + effect;
  }
  if (!missing.empty()) {
    engine::Log::Error(std::string(scene) + ": not built, " + missing + " is missing");
    return false;
  }
  return kit::CheckControllers(scene, controllers);
}

engine::AudioSource* Effect(engine::GameObject& object, std::string_view clip, bool loop) {
  auto* source = object.AddComponent<engine::AudioSource>();
  // An empty name gives a source without a clip, which the caller can fill later; looping is set
  // either way.
  if (!clip.empty())
    source->set_clip(Clip(std::string(kEffects) + std::string(clip)));
  source->loop = loop;
  return source;
}

Bomsel::C_Sound* MakeVoiceManager() {
  engine::GameObject* manager = kit::Place("VoiceManager", {0, 0, 0});
  auto* sound = manager->AddComponent<Bomsel::C_Sound>();
  // Each source gets its own child object, so the two voices and the background sound can play at
  // the same time without replacing each other's clip.
  const auto source = [&](const char* name) {
    return kit::Place(name, {0, 0, 0}, manager)->AddComponent<engine::AudioSource>();
  };
  sound->mh_audioAction = source("VoiceAction");
  sound->mh_audioAction2 = source("VoiceAction2");
  engine::AudioSource* game = source("GameSound");
  game->set_clip(Clip(std::string(kEffects) + "game sound"));
  game->loop = true;
  sound->mh_audioGame = game;
  sound->m_vkl = {"soundOn", {0.3f, 0.8f, 0.3f, 1}};
  sound->m_vikl = {"soundOff", {0.5f, 0.5f, 0.5f, 1}};
  for (Bomsel::C_Enums::me_Local language : Bomsel::kRideLanguages) {
    const std::string folder = VoiceFolder(language);
    auto* set = kit::Point("Lang_" + LanguageName(language), {0, 0, 0}, manager)
                    ->AddComponent<Bomsel::C_Lang>();
    set->m_lang = language;
    // Clips are added in number order, so a line's list index equals the number in its clip name.
    // Skipping one would shift all later lines.
    for (int i = 0; i < kTeacherLines; ++i)
      set->ml_actionMadamVimsy.push_back(Clip(folder + "teacher-" + std::to_string(i)));
    for (int i = 0; i < kGirlLines; ++i)
      set->ml_actionTamsi.push_back(Clip(folder + "girl-" + std::to_string(i)));
    sound->ml_lang.push_back(set);
  }
  return sound;
}

// Can be called on each page build: an existing instance ends it at once. The object survives
// scene loads, so its endGame value is still there when the first page is built again.
void EnsureGlobal() {
  if (Bomsel::c_global::instance)
    return;
  engine::GameObject* global = kit::Place("Global", {0, 0, 0});
  global->AddComponent<Bomsel::c_global>();
  engine::DontDestroyOnLoad(global);
}

}  // namespace content::car_ride
