/*
 * Places the objects of a story scene in world units and dresses them with sprites, colliders,
 * texts and animators. Character combines these helpers into a figure whose position is its feet,
 * and MakeFamily calls it four times. Require and Keys stand apart: one reports a failed
 * precondition, the other lists numbered names. The helpers hold no state, and each builder
 * returns what it made so the caller can adjust it.
 */
#include "content/story_stage.h"

#include <utility>

#include "engine/log.h"

namespace content::stage {

engine::GameObject* Place(std::string name, engine::Vector3 position, engine::GameObject* parent) {
  engine::GameObject* object = engine::GameObject::Create(std::move(name));
  if (parent)
    object->transform().SetParent(&parent->transform(), false);
  // Set after the parenting, since SetParent with false takes the object's present numbers as
  // local ones. Under an unrotated, unscaled parent at x 3, a position of x 5 stays 5 in the world
  // and becomes 2 locally.
  object->transform().set_position(position);
  return object;
}

engine::SpriteRenderer* Sprite(engine::GameObject& object, engine::Color color,
                               engine::Vector2 size, int order, std::string layer) {
  auto* sprite = object.AddComponent<engine::SpriteRenderer>();
  sprite->color = color;
  sprite->size = size;
  sprite->sortingOrder = order;
  sprite->sortingLayerName = std::move(layer);
  return sprite;
}

engine::BoxCollider2D* Box(engine::GameObject& object, engine::Vector2 size) {
  auto* box = object.AddComponent<engine::BoxCollider2D>();
  box->size = size;
  return box;
}

engine::TextMesh* Text(engine::GameObject& object, std::string text, float height, int order,
                       std::string layer) {
  auto* mesh = object.AddComponent<engine::TextMesh>();
  mesh->text = std::move(text);
  mesh->characterSize = height;
  mesh->color = {20, 20, 20, 255};
  mesh->sortingOrder = order;
  mesh->sortingLayerName = std::move(layer);
  return mesh;
}

engine::Animator* AnimatorOf(engine::GameObject& object, std::string_view controller) {
  auto* animator = object.AddComponent<engine::Animator>();
  animator->SetController(controller);
  return animator;
}

Bomsel::PlayerController* Character(const CharacterDef& def) {
  // The figure is at the feet and its child body half a height above: feet at y -2 and a height of
  // 1.6 put the body at -1.2.
  engine::GameObject* figure = Place(def.name, {def.feet.x, def.feet.y, 0});
  // The body stands on the object's position, so walks and way points name where the feet are.
  engine::GameObject* body =
      Place(def.name + "_body", {def.feet.x, def.feet.y + def.size.y / 2, 0}, figure);
  Sprite(*body, def.color, def.size, def.order, def.layer);
  AnimatorOf(*figure, "Character");
  // The type is a scene setting, in place before the controller wakes.
  figure->SetActive(false);
  auto* controller = figure->AddComponent<Bomsel::PlayerController>();
  controller->playerType = def.type;
  // The controller wakes here, not at AddComponent, so any further setting it needs on waking
  // belongs above this line.
  figure->SetActive(true);
  return controller;
}

Family MakeFamily(engine::Vector2 feet) {
  using Bomsel::PlayerType;
  // Feet at x -6 give papa -6, mama -5, Tamsi -4 and Ferlo -3, all on the same y.
  const auto at = [&](float step) { return engine::Vector2{feet.x + step, feet.y}; };
  Family family{};
  family.papa =
      Character({"Bomsel_papa", at(0), {0.9f, 2.3f}, {0.3f, 0.4f, 0.75f, 1}, PlayerType::pApa});
  family.mama =
      Character({"Bomsel_mama", at(1), {0.8f, 2.1f}, {0.85f, 0.4f, 0.55f, 1}, PlayerType::mama});
  family.tamsi =
      Character({"Tamsi", at(2), {0.7f, 1.4f}, {0.95f, 0.7f, 0.3f, 1}, PlayerType::tAmsi});
  family.ferlo =
      Character({"Ferlo", at(3), {0.7f, 1.4f}, {0.4f, 0.75f, 0.4f, 1}, PlayerType::ferlo});
  return family;
}

// Both ends are included and numbers are not padded: 9 to 11 gives endings 9, 10 and 11. A first
// above last gives an empty list.
std::vector<std::string> Keys(std::string_view prefix, int first, int last) {
  std::vector<std::string> keys;
  for (int n = first; n <= last; ++n)
    keys.push_back(std::string(prefix) + std::to_string(n));
  return keys;
}

// Hands the condition back unchanged, so a layout can test and return in one line.
bool Require(bool holds, std::string_view scene, std::string_view what) {
  if (!holds)
    engine::Log::Error(std::string(scene) + ": not built, " + std::string(what));
  return holds;
}

}  // namespace content::stage
