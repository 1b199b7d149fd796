/*
 * Turns plain definitions into figures that stand on their feet. Figure builds the object, its
 * "body" sprite and its animator; Character adds the controller, and the family functions copy a
 * look into a CharacterDef and go through Character. The child name "body" is the link between
 * them: BodyOf finds it, and dressing hangs clothes on it.
 */
#include "content/kit/characters.h"

#include <utility>

#include "content/dressup_parts.h"
#include "content/kit/world.h"

namespace content::kit {

engine::GameObject* Figure(const CharacterDef& def) {
  engine::GameObject* figure = Place(def.name, def.feet, def.parent);
  // The sprite is placed by its middle, half a height above the feet: feet at -3.1 and a height of
  // 2 give -2.1.
  const engine::Vector3 middle = {def.feet.x, def.feet.y + def.size.y / 2, def.feet.z};
  Sprite(*Place("body", middle, figure), {.color = def.color,
                                          .size = def.size,
                                          .order = def.order,
                                          .layer = def.layer,
                                          .picture = def.name});
  if (def.tap_box)
    TapBox(*figure, def.size, {0, def.size.y / 2});
  AnimatorOf(*figure, def.animator);
  return figure;
}

Bomsel::PlayerController* Character(const CharacterDef& def) {
  engine::GameObject* figure = Figure(def);
  // The type is a scene setting, in place before the controller wakes.
  figure->SetActive(false);
  auto* character = figure->AddComponent<Bomsel::PlayerController>();
  character->playerType = def.type;
  // Waking happens here, with the type already set.
  figure->SetActive(true);
  return character;
}

// Null when the character has no "body" child, as one not built by Figure may not.
engine::GameObject* BodyOf(const Bomsel::PlayerController& character) {
  engine::Transform* body = character.transform().Find("body");
  return body ? &body->gameObject() : nullptr;
}

engine::GameObject* PointBeside(const Bomsel::PlayerController& character, std::string name,
                                float x) {
  // The height is read once and the point has no parent here, so it stays put when the character
  // moves.
  return Point(std::move(name), {x, character.transform().position().y, 0});
}

// The layer and tap box keep CharacterDef's defaults, so a member made this way has no tap box.
Bomsel::PlayerController* FamilyMember(const MemberDef& def) {
  return Character({.name = def.look.name,
                    .feet = def.feet,
                    .size = def.look.size,
                    .color = def.look.color,
                    .type = def.look.type,
                    .animator = def.animator,
                    .order = def.order,
                    .parent = def.parent});
}

Bomsel::Family MakeFamily(const FamilyDef& def) {
  const auto member = [&](const MemberLook& look, engine::Vector3 feet, std::string name) {
    Bomsel::PlayerController* character =
        Character({.name = name.empty() ? look.name : std::move(name),
                   .feet = feet,
                   .size = look.size,
                   .color = look.color,
                   .type = look.type,
                   .animator = def.animator,
                   .order = def.order,
                   .tap_box = def.tap_boxes});
    if (def.dressed)
      DressWearer(character->gameObject(), *BodyOf(*character));
    return character;
  };
  Bomsel::Family family;
  family.papa = member(def.looks.papa, def.papa, {});
  family.mama = member(def.looks.mama, def.mama, {});
  family.tamsi = member(def.looks.girl, def.girl, def.girl_name);
  family.ferlo = member(def.looks.boy, def.boy, {});
  return family;
}

}  // namespace content::kit
