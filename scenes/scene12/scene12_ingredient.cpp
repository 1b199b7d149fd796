/*
 * Looks up a cone's sprites, decoration anchors and animator by name among its transforms, then
 * uses them to colour the cone for an order and to tell where a decoration belongs. Awake fills
 * the handles that the other methods rely on; where a handle is empty, they do nothing or return
 * false or null. The cart's component drives its own animator in the same guarded way.
 */
#include "scenes/scene12/scene12_ingredient.h"

#include <functional>
#include <string>

#include "engine/objects/game_object.h"
#include "story/drag/drag_game_child.h"

namespace Bomsel {
namespace {

// Every transform under `root`, itself first, parents before children, inactive ones too.
void Walk(engine::Transform& root, const std::function<void(engine::Transform&)>& visit) {
  visit(root);
  // Children are reached by index, so `visit` must not add, remove or reorder them during the
  // walk.
  for (int i = 0; i < root.childCount(); ++i)
    Walk(*root.GetChild(i), visit);
}

void Paint(const engine::Handle<engine::SpriteRenderer>& sprite, int r, int g, int b) {
  if (sprite)
    sprite->color = engine::Color::FromBytes(r, g, b, 255);
}

}  // namespace

void Scene12_Ingredient::Awake() {
  // Other kinds leave before the animator lookup too, so this method gives `anim` only to cones.
  if (currentIngreientBaseType != IngredientBaseType::rojok)
    return;
  // The two sprites need an exact name, the anchors only a fragment: a part called
  // FineryPos_star_2 would count as the star anchor. Each match overwrites the handle, so with
  // several matches the last one visited wins.
  Walk(transform(), [&](engine::Transform& part) {
    const std::string& name = part.name();
    if (name == "iceCream")
      spriteCurRojok = part.gameObject().GetComponent<engine::SpriteRenderer>();
    else if (name == "Sirop")
      spriteCurSyrup = part.gameObject().GetComponent<engine::SpriteRenderer>();
    else if (name.find("FineryPos_cherry") != std::string::npos)
      FineryPos_cherry = &part;
    else if (name.find("FineryPos_star") != std::string::npos)
      FineryPos_star = &part;
    else if (name.find("FineryPos_umbrella") != std::string::npos)
      FineryPos_umbrella = &part;
    else if (name.find("FineryPos_lemon") != std::string::npos)
      FineryPos_lemon = &part;
  });
  anim = gameObject().GetComponent<engine::Animator>();
}

void Scene12_Ingredient::SetRojokIceCreamColor(IngredientType wantedIcecream) {
  switch (wantedIcecream) {
    case IngredientType::icecream_Chocolade:
      return Paint(spriteCurRojok, 127, 97, 81);
    case IngredientType::icecream_Cherry:
      return Paint(spriteCurRojok, 174, 43, 43);
    case IngredientType::icecream_Orange:
      return Paint(spriteCurRojok, 247, 151, 28);
    case IngredientType::icecream_Creamy:
      return Paint(spriteCurRojok, 252, 242, 162);
    default:
      return;
  }
}

void Scene12_Ingredient::SetRojokSiropColor(IngredientType wantedIcecream) {
  switch (wantedIcecream) {
    case IngredientType::syrup_Chocolade:
      return Paint(spriteCurSyrup, 157, 118, 97);
    case IngredientType::syrup_Kiwi:
      return Paint(spriteCurSyrup, 121, 204, 0);
    case IngredientType::syrup_Strawberry:
      return Paint(spriteCurSyrup, 240, 64, 80);
    case IngredientType::syrup_Creamy:
      return Paint(spriteCurSyrup, 247, 247, 141);
    default:
      return;
  }
}

void Scene12_Ingredient::AnimPlay(std::string_view name) {
  if (anim)
    anim->Play(name);
}

// Without an animator the answer is false for every name, even an empty one.
bool Scene12_Ingredient::CheckAnim(std::string_view animNameCompare) const {
  return anim && anim->currentStateName() == animNameCompare;
}

// Two objects take part: the ingredient type is read from the dropped piece, the anchor from this
// cone.
engine::Transform* Scene12_Ingredient::GetFineryPos(const DragGame_Child& finery) const {
  const auto* item = finery.gameObject().GetComponent<Scene12_Ingredient>();
  if (!item)
    return nullptr;
  switch (item->currentIngredientType) {
    case IngredientType::finery_Cherry:
      return FineryPos_cherry.get();
    // The names differ here: a finery_Lime piece belongs on the anchor found under
    // "FineryPos_lemon".
    case IngredientType::finery_Lime:
      return FineryPos_lemon.get();
    case IngredientType::finery_SugarStars:
      return FineryPos_star.get();
    case IngredientType::finery_Umbrella:
      return FineryPos_umbrella.get();
    default:
      return nullptr;
  }
}

void Scene12_Telega::Awake() {
  anim = gameObject().GetComponent<engine::Animator>();
}

void Scene12_Telega::SetMove(bool move) {
  if (anim)
    anim->SetBool("isMove", move);
}

}  // namespace Bomsel
