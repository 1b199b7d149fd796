#include "content/car_ride_parts.h"

#include <set>
#include <utility>

#include "engine/animator_controllers.h"
#include "engine/camera.h"
#include "engine/io/resources.h"
#include "engine/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "scenes/car_ride/c_global.h"
#include "scenes/car_ride/ride_language.h"

namespace content::car_ride {
namespace {

constexpr int kTeacherLines = 20;
constexpr int kGirlLines = 6;
const char* const kEffectNames[] = {
    "button", "radio",    "roof up",   "roof down",   "window up",     "window down",
    "wiper",  "horn",     "hood up",   "hood down",   "star lost",     "coin",
    "score",  "horn bus", "horn mail", "horn police", "horn traveler", "horn racing",
    "engine", "rain",     "game sound"};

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
  for (const std::string& controller : controllers) {
    if (missing.empty() && !engine::AnimatorControllers::Current().Get(controller))
      missing = "the animator controller " + controller;
  }
  if (missing.empty())
    return true;
  engine::Log::Error(std::string(scene) + ": not built, " + missing + " is missing");
  return false;
}

engine::BoxCollider* Collider(engine::GameObject& object, engine::Vector3 size, bool trigger) {
  auto* collider = object.AddComponent<engine::BoxCollider>();
  collider->size = size;
  collider->isTrigger = trigger;
  return collider;
}

engine::AudioSource* Effect(engine::GameObject& object, std::string_view clip, bool loop) {
  auto* source = object.AddComponent<engine::AudioSource>();
  if (!clip.empty())
    source->set_clip(Clip(std::string(kEffects) + std::string(clip)));
  source->loop = loop;
  return source;
}

engine::GameObject* MakeCamera(std::string name) {
  engine::GameObject* object = Place(std::move(name), {0, 0, -10});
  object->tag = "MainCamera";
  auto* camera = object->AddComponent<engine::Camera>();
  camera->orthographic = true;
  camera->orthographicSize = 5;
  camera->clearFlags = engine::CameraClearFlags::SolidColor;
  camera->backgroundColor = {0.45f, 0.7f, 0.9f, 1};
  return object;
}

Bomsel::C_Sound* MakeVoiceManager() {
  engine::GameObject* manager = Place("VoiceManager", {0, 0, 0});
  auto* sound = manager->AddComponent<Bomsel::C_Sound>();
  const auto source = [&](const char* name) {
    return Place(name, {0, 0, 0}, manager)->AddComponent<engine::AudioSource>();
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
    auto* set =
        Place("Lang_" + LanguageName(language), {0, 0, 0}, manager)->AddComponent<Bomsel::C_Lang>();
    set->m_lang = language;
    for (int i = 0; i < kTeacherLines; ++i)
      set->ml_actionMadamVimsy.push_back(Clip(folder + "teacher-" + std::to_string(i)));
    for (int i = 0; i < kGirlLines; ++i)
      set->ml_actionTamsi.push_back(Clip(folder + "girl-" + std::to_string(i)));
    sound->ml_lang.push_back(set);
  }
  return sound;
}

void EnsureGlobal() {
  if (Bomsel::c_global::instance)
    return;
  engine::GameObject* global = Place("Global", {0, 0, 0});
  global->AddComponent<Bomsel::c_global>();
  engine::DontDestroyOnLoad(global);
}

engine::GameObject* MakeCanvas(std::string name) {
  engine::GameObject* canvas =
      engine::GameObject::Create(std::move(name), engine::TransformKind::Rect);
  engine::RectTransform& rect = *canvas->rectTransform();
  rect.anchorMin = {0, 0};
  rect.anchorMax = {1, 1};
  rect.sizeDelta = {0, 0};
  canvas->AddComponent<engine::Canvas>()->sortingLayerName = "UI";
  canvas->AddComponent<engine::CanvasScaler>();
  canvas->AddComponent<engine::GraphicRaycaster>();
  return canvas;
}

engine::Button* MakeButton(engine::GameObject& canvas, std::string name, engine::Vector2 anchor,
                           engine::Vector2 position, engine::Vector2 size, engine::Color color,
                           std::string label) {
  engine::GameObject* object =
      engine::GameObject::Create(std::move(name), engine::TransformKind::Rect);
  object->transform().SetParent(&canvas.transform(), false);
  engine::RectTransform& rect = *object->rectTransform();
  rect.anchorMin = rect.anchorMax = anchor;
  rect.anchoredPosition = position;
  rect.sizeDelta = size;
  auto* face = object->AddComponent<engine::Image>();
  face->color = color;
  auto* button = object->AddComponent<engine::Button>();
  button->targetGraphic = face;
  engine::GameObject* text = engine::GameObject::Create("Text", engine::TransformKind::Rect);
  text->transform().SetParent(&object->transform(), false);
  engine::RectTransform& text_rect = *text->rectTransform();
  text_rect.anchorMin = {0, 0};
  text_rect.anchorMax = {1, 1};
  text_rect.sizeDelta = {0, 0};
  auto* caption = text->AddComponent<engine::Text>();
  caption->text = std::move(label);
  caption->color = engine::Color::Black();
  caption->alignment = engine::TextAnchor::MiddleCenter;
  caption->fontSize = 28;
  return button;
}

}  // namespace content::car_ride
