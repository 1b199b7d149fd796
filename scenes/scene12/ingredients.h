// The ice-cream stand's vocabulary: the four kinds of ingredient (an order's steps follow them),
// the sixteen ingredients, a list entry naming an ingredient with the voice line that says it,
// and one customer's order.
//
// An ingredient's name is also the object name of its item on the counter, of its packaged
// template under "Scene12/", and part of the names of its machine position ("Pos_" + name),
// lever and effect ("IcecreamEffect_" + name); the names are spelled as the scene spells them.
//
//   std::string path = "Scene12/" + Bomsel::ToString(Bomsel::IngredientType::icecream_Cherry);
#pragma once

#include <span>
#include <string>

#include "engine/objects/object.h"
#include "engine/objects/transform.h"
#include "engine/physics/collider2d.h"
#include "framework/services/enum_names.h"

namespace engine {
class Animator;
}

namespace Bomsel {

enum class IngredientBaseType { rojok = 0, icecream = 1, syrup = 2, finery = 3 };

enum class IngredientType {
  rojok_BigVaffle = 0,
  rojok_SmallVaffle = 1,
  rojok_BigChockolade = 2,
  rojok_SmallChokolade = 3,
  icecream_Chocolade = 4,
  icecream_Cherry = 5,
  icecream_Orange = 6,
  icecream_Creamy = 7,
  syrup_Chocolade = 8,
  syrup_Kiwi = 9,
  syrup_Strawberry = 10,
  syrup_Creamy = 11,
  finery_Cherry = 12,
  finery_SugarStars = 13,
  finery_Umbrella = 14,
  finery_Lime = 15,
};

std::span<const Kelvo::EnumName<IngredientBaseType>> EnumNames(IngredientBaseType);
std::span<const Kelvo::EnumName<IngredientType>> EnumNames(IngredientType);
std::string ToString(IngredientBaseType type);
std::string ToString(IngredientType type);
// The kind an ingredient is of.
IngredientBaseType BaseTypeOf(IngredientType type);

// An entry of the level's ingredient lists (a scene setting).
struct Ingredient {
  IngredientType ingredientType = IngredientType::rojok_BigVaffle;
  // The voice line in which Tamsi names it.
  std::string phrase;
};

// One customer's order and the step being built.
struct OrderParams {
  // The collider of "IceCreamPlace", on while the customer's order is built.
  engine::Handle<engine::BoxCollider2D> bcIcecreamPlace;
  Ingredient rojok, iceCream, syrup, finery;
  IngredientType currentTargetIngredientType = IngredientType::rojok_BigVaffle;
  IngredientBaseType currentIngredientBaseType = IngredientBaseType::rojok;
  // The cone copy riding the cart.
  engine::Handle<engine::Transform> currentRojok;
  engine::Handle<engine::Transform> currentIcecream;
  engine::Handle<engine::Animator> animRojok;

  // Where the cart stops under the order's flavour: the active object "Pos_" + its name.
  engine::Transform* IcecreamPositionInMachine() const;
};

}  // namespace Bomsel
