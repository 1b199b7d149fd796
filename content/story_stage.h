// What the story scenes' layouts are built from: objects placed in the world, their sprites, 2D
// box colliders, world texts and animators, the family and other characters, way points, the
// camera with its controller, the fade-in cover and the photo overlay, and the checks of a
// layout's preconditions.
//
// The screen is 1920 x 1080: the camera shows 10 world units top to bottom (108 pixels a unit)
// and 17.8 across, centred on (0, 0) until a scene moves it.
//
//   engine::GameObject* camera = stage::StoryCamera();
//   Bomsel::PlayerController* tamsi = stage::Character({"Tamsi", {-6, -2}, {0.8f, 1.4f}});
//   stage::Point("WayTamsi", {1, -2});
//   stage::Overlay();
#pragma once

#include <string>
#include <string_view>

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
// A way point: an empty object that walks and the camera aim at.
engine::GameObject* Point(std::string name, engine::Vector2 position,
                          engine::GameObject* parent = nullptr);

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

// The scene's main camera "Main Camera": orthographic, 5 units half-high, at (0, 0, -10), with
// its CameraController.
engine::GameObject* StoryCamera();
// Whether a scene opens behind the fade-in cover that its script clears.
enum class FadeIn { Cover, None };
// The overlay canvas "CanvasFade": the fade-in cover "AutoFade" (shown, for scenes whose script
// fades in) and the photo's flash "Foto" (hidden until the level's photo).
void Overlay(FadeIn fade = FadeIn::Cover);

// A layout's precondition: when `holds` is false one error line names the scene and what is
// wrong, and the answer is false.
bool Require(bool holds, std::string_view scene, std::string_view what);

}  // namespace content::stage
