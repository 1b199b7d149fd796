/*
 * Creates world objects and attaches components to them, copying the settings of a def struct into
 * the component's fields. Place works in world positions and Child in offsets from the parent; the
 * other builders start from one of these or add to an object they are handed. Sprite, TapBox,
 * Collider, Text and AnimatorOf ask for a new component on each call and do not look for one
 * already there.
 */
#include "content/kit/world.h"

#include <utility>

#include "engine/camera.h"
#include "story/camera/camera_controller.h"

namespace content::kit {

engine::GameObject* Place(std::string name, engine::Vector3 position, engine::GameObject* parent) {
  engine::GameObject* object = engine::GameObject::Create(std::move(name));
  if (parent)
    object->transform().SetParent(&parent->transform(), false);
  // Set after the parent, so the world position holds wherever the parent stands. Set before it,
  // with false keeping local values, an object at x 1.25 under an unscaled parent at x 4.25 would
  // end up at 5.5.
  object->transform().set_position(position);
  return object;
}

engine::GameObject* Child(engine::GameObject& parent, std::string name, engine::Vector3 offset) {
  engine::GameObject* child = engine::GameObject::Create(std::move(name));
  child->transform().SetParent(&parent.transform(), false);
  child->transform().localPosition = offset;
  return child;
}

engine::GameObject* Point(std::string name, engine::Vector3 at, engine::GameObject* parent) {
  return Place(std::move(name), at, parent);
}

engine::SpriteRenderer* Sprite(engine::GameObject& object, const SpriteDef& def) {
  auto* sprite = object.AddComponent<engine::SpriteRenderer>();
  sprite->color = def.color;
  sprite->size = def.size;
  sprite->sortingOrder = def.order;
  sprite->sortingLayerName = def.layer;
  sprite->sprite = def.picture;
  return sprite;
}

engine::GameObject* TurningLeaf(engine::GameObject& book, const LeafDef& def) {
  engine::GameObject* turn = Child(book, "PageTurn", def.spine);
  // Half the width to the right puts the leaf's left edge on the spine: a leaf 8.2 wide has its
  // centre at 4.1. An x scale of -1 on the parent mirrors that to -4.1, with the edge still on the
  // spine.
  engine::GameObject* leaf = Child(*turn, "Leaf", {def.size.x / 2, 0, 0});
  // Only the opacity is cleared; the colour stays, so raising the opacity is enough to show the
  // leaf.
  engine::Color hidden = def.color;
  hidden.a = 0;
  Sprite(*leaf, {.color = hidden, .size = def.size, .order = def.order, .layer = def.layer});
  return turn;
}

engine::BoxCollider2D* TapBox(engine::GameObject& object, engine::Vector2 size,
                              engine::Vector2 offset) {
  auto* box = object.AddComponent<engine::BoxCollider2D>();
  box->size = size;
  box->offset = offset;
  return box;
}

engine::BoxCollider* Collider(engine::GameObject& object, const ColliderDef& def) {
  auto* collider = object.AddComponent<engine::BoxCollider>();
  collider->size = def.size;
  collider->isTrigger = def.trigger;
  return collider;
}

engine::TextMesh* Text(engine::GameObject& object, const TextDef& def) {
  auto* mesh = object.AddComponent<engine::TextMesh>();
  mesh->text = def.text;
  mesh->characterSize = def.height;
  mesh->color = def.color;
  mesh->sortingOrder = def.order;
  mesh->sortingLayerName = def.layer;
  return mesh;
}

engine::Animator* AnimatorOf(engine::GameObject& object, std::string_view controller) {
  auto* animator = object.AddComponent<engine::Animator>();
  animator->SetController(controller);
  return animator;
}

engine::GameObject* MakeCamera(const CameraDef& def) {
  engine::GameObject* object = Place(def.name, def.position, def.parent);
  object->tag = "MainCamera";
  auto* camera = object->AddComponent<engine::Camera>();
  camera->orthographic = true;
  camera->orthographicSize = def.half_height;
  camera->clearFlags = engine::CameraClearFlags::SolidColor;
  camera->backgroundColor = def.background;
  if (def.story_controller)
    object->AddComponent<Bomsel::CameraController>();
  return object;
}

// Both ends are included and numbers are not padded: 8 to 10 gives three keys, ending in 8, 9 and
// 10. When first is greater than last the list is empty.
std::vector<std::string> Keys(std::string_view prefix, int first, int last) {
  std::vector<std::string> keys;
  for (int n = first; n <= last; ++n)
    keys.push_back(std::string(prefix) + std::to_string(n));
  return keys;
}

}  // namespace content::kit
