// What a layout places in the world: objects at world positions, their sprites, tap boxes, world
// texts and animators, the scene's camera, and lists of voice keys. Each call takes its settings
// as a struct with defaults, so a layout reads as data.
//
// The screen is 1920 x 1080: the camera shows 10 world units top to bottom (108 pixels a unit)
// and 17.8 across, centred on (0, 0) until a scene moves it.
//
//   engine::GameObject* sky = kit::Place("sky", {2, 2.5f, 5});
//   kit::Sprite(*sky, {.color = kSky, .size = {34, 6}, .order = -20, .layer = "Background"});
//   kit::TapBox(*kit::Place("Till", {4.3f, -1.5f, 0}), {1.8f, 1.4f});
//   kit::MakeCamera({.story_controller = true});
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/math/math.h"
#include "engine/objects/game_object.h"
#include "engine/objects/sprite_renderer.h"
#include "engine/objects/text_mesh.h"
#include "engine/physics/collider.h"
#include "engine/physics/collider2d.h"

namespace content::kit {

// A new object at a world position, under `parent` when given (keeping that world position).
engine::GameObject* Place(std::string name, engine::Vector3 position,
                          engine::GameObject* parent = nullptr);
// A new object under `parent` at `offset` from it (its local position).
engine::GameObject* Child(engine::GameObject& parent, std::string name, engine::Vector3 offset);
// An empty object marking a place: where a walk or a move goes, where something appears.
engine::GameObject* Point(std::string name, engine::Vector3 at,
                          engine::GameObject* parent = nullptr);

struct SpriteDef {
  engine::Color color = engine::Color::White();
  engine::Vector2 size = {1, 1};
  int order = 0;
  std::string layer = "Default";
  // The picture shown (drawn with its name); empty draws the object's name.
  std::string picture;
};
engine::SpriteRenderer* Sprite(engine::GameObject& object, const SpriteDef& def);

// A 2D box of `size` around the object's position (moved by `offset`), which taps and drops meet.
// A leaf that a book's clips turn over its spine: the child "PageTurn" of `book` at the spine
// (`spine`, from the book), whose x scale the clips turn from 1 (the leaf over the right page)
// through 0 to -1 (over the left one), and on it the leaf "Leaf" of the page's size, out of
// sight (its opacity 0) until a clip shows it.
struct LeafDef {
  engine::Vector3 spine;
  engine::Vector2 size = {1, 1};
  engine::Color color = engine::Color::White();
  int order = 0;
  std::string layer = "Default";
};
engine::GameObject* TurningLeaf(engine::GameObject& book, const LeafDef& def);

engine::BoxCollider2D* TapBox(engine::GameObject& object, engine::Vector2 size,
                              engine::Vector2 offset = {});

// A 3D box around the object's position: what the camera's ray casts and the triggers meet.
struct ColliderDef {
  engine::Vector3 size = {1, 1, 1};
  bool trigger = false;
};
engine::BoxCollider* Collider(engine::GameObject& object, const ColliderDef& def);

struct TextDef {
  std::string text;
  // World units a line.
  float height = 0.5f;
  engine::Color32 color = {20, 20, 20, 255};
  int order = 0;
  std::string layer = "Default";
};
engine::TextMesh* Text(engine::GameObject& object, const TextDef& def);

// The packaged animator controller `controller` on the object.
engine::Animator* AnimatorOf(engine::GameObject& object, std::string_view controller);

struct CameraDef {
  std::string name = "Main Camera";
  engine::Vector3 position = {0, 0, -10};
  // Half the height the camera shows, in world units.
  float half_height = 5;
  engine::Color background = {0.45f, 0.7f, 0.9f, 1};
  // With the story's camera controller, which moves the view as the story scripts ask.
  bool story_controller = false;
  engine::GameObject* parent = nullptr;
};
// The scene's main camera: orthographic, tagged "MainCamera", cleared to its background.
engine::GameObject* MakeCamera(const CameraDef& def = {});

// The voice keys `prefix` + `first` to `prefix` + `last` ("kd-16" to "kd-18").
std::vector<std::string> Keys(std::string_view prefix, int first, int last);

}  // namespace content::kit
