/*
 * Checks that a story level's animator controllers are there, then builds characters, way points
 * and full-screen overlays from car_ride's placing helpers. A layout runs the check before the
 * builders, since they attach controllers by name and test nothing themselves. No state is kept
 * here: what is built lives in the scene, where the cover and photo are found by name.
 */
#include "content/story_level_parts.h"

#include <utility>

#include "content/car_ride_parts.h"
#include "engine/animator.h"
#include "engine/animator_controllers.h"
#include "engine/io/resources.h"
#include "engine/log.h"
#include "engine/sprite_renderer.h"
#include "engine/transform.h"
#include "engine/ui/graphic.h"

namespace content::story_level {

// Stops at the first controller that fails, so a call logs one line at most; an empty list passes.
bool CheckControllers(std::string_view scene, const std::vector<std::string>& controllers) {
  for (const std::string& controller : controllers) {
    // Asked of the packaged files first, so a missing one is this line alone.
    const bool packaged = static_cast<bool>(
        engine::Resources::Current().LoadText("Animators/" + controller + ".json"));
    // A packaged file can still fail here, when Get yields no controller from it.
    if (!packaged || !engine::AnimatorControllers::Current().Get(controller)) {
      engine::Log::Error(std::string(scene) + ": not built, the animator controller " + controller +
                         " is missing");
      return false;
    }
  }
  return true;
}

Bomsel::PlayerController* MakeCharacter(std::string name, Bomsel::PlayerType type,
                                        engine::Vector3 at, engine::Color color,
                                        engine::Vector2 size) {
  engine::GameObject* object = car_ride::Place(name, at);
  // The box stands on the character's point and shows its name.
  engine::GameObject* body = car_ride::Place("body", {at.x, at.y + size.y / 2, at.z}, object);
  car_ride::Sprite(*body, color, size, 5)->sprite = std::move(name);
  car_ride::AnimatorOf(*object, "Character");
  auto* character = object->AddComponent<Bomsel::PlayerController>();
  character->playerType = type;
  return character;
}

engine::GameObject* Point(std::string name, engine::Vector3 at) {
  return car_ride::Place(std::move(name), at);
}

void MakeFadeAndPhoto() {
  engine::GameObject* canvas = car_ride::MakeCanvas("LevelCover");
  const auto full_screen = [&](std::string name, engine::Color color) {
    engine::GameObject* object =
        engine::GameObject::Create(std::move(name), engine::TransformKind::Rect);
    object->transform().SetParent(&canvas->transform(), false);
    engine::RectTransform& rect = *object->rectTransform();
    // Anchors on opposite corners with a zero sizeDelta make the rectangle follow the canvas at
    // any size.
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    rect.sizeDelta = {0, 0};
    auto* image = object->AddComponent<engine::Image>();
    image->color = color;
    // Taps pass through the cover and the photo to whatever lies beneath.
    image->raycastTarget = false;
    return object;
  };
  full_screen("AutoFade", engine::Color::Black());
  engine::GameObject* foto = full_screen("Foto", {1, 1, 1, 0.6f});
  car_ride::AnimatorOf(*foto, "Foto");
  // Only the photo is switched off; the black cover stays active, so the level starts covered.
  foto->SetActive(false);
}

}  // namespace content::story_level
