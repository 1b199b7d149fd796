// What the story scenes' layouts are built from, beside the shared parts of
// content/story_scene_parts.h: objects placed in the world, their sprites, 2D box colliders,
// world texts and animators, characters that stand on their position (their feet, where walks
// and depth sorting measure), the family so built, and the check of a layout's preconditions.
//
// The screen is 1920 x 1080: the camera shows 10 world units top to bottom (108 pixels a unit)
// and 17.8 across, centred on (0, 0) until a scene moves it.
//
//   Bomsel::PlayerController* tamsi = stage::Character({"Tamsi", {-6, -2}, {0.8f, 1.4f}});
//   engine::GameObject* tray = stage::Place("PodnosPoint", {3, -0.6f, 0}, room);
//   if (!stage::Require(doors >= 5, "Scene5", "fewer than 5 guest doors")) return;
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animator.h"
#include "engine/game_object.h"
#include "engine/math.h"
#include "engine/physics/collider2d.h"
#include "engine/sprite_renderer.h"
#include "engine/text_mesh.h"
#include "story/characters/player_controller.h"

namespace content::stage {

// A new object at a world position, under `parent` when given (keeping that world position).
engine::GameObject* Place(std::string name, engine::Vector3 position,
                          engine::GameObject* parent = nullptr);
engine::SpriteRenderer* Sprite(engine::GameObject& object, engine::Color color,
                               engine::Vector2 size, int order = 0, std::string layer = "Default");
// A 2D box collider that taps and drops meet.
engine::BoxCollider2D* Box(engine::GameObject& object, engine::Vector2 size);
engine::TextMesh* Text(engine::GameObject& object, std::string text, float height, int order,
                       std::string layer = "Default");
engine::Animator* AnimatorOf(engine::GameObject& object, std::string_view controller);

// A character: a coloured figure standing on its position, the packaged "Character" animator
// and a PlayerController of the given type, set before the controller wakes.
struct CharacterDef {
  std::string name;
  engine::Vector2 feet;
  engine::Vector2 size = {0.8f, 1.6f};
  engine::Color color = {0.8f, 0.6f, 0.4f, 1};
  Bomsel::PlayerType type = Bomsel::PlayerType::other;
  std::string layer = "Default";
  int order = 0;
};
Bomsel::PlayerController* Character(const CharacterDef& def);
// The family: "Tamsi", "Ferlo", "Bomsel_mama" and "Bomsel_papa" standing from `feet` to the
// right, one unit apart.
struct Family {
  Bomsel::PlayerController* tamsi;
  Bomsel::PlayerController* ferlo;
  Bomsel::PlayerController* mama;
  Bomsel::PlayerController* papa;
};
Family MakeFamily(engine::Vector2 feet);

// The voice keys `prefix` + `first` to `prefix` + `last` ("kd-16" to "kd-18").
std::vector<std::string> Keys(std::string_view prefix, int first, int last);

// A layout's precondition: when `holds` is false one error line names the scene and what is
// wrong, and the answer is false.
bool Require(bool holds, std::string_view scene, std::string_view what);

}  // namespace content::stage
