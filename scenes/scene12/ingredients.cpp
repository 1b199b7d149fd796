/*
 * Ties the ingredient enums to the scene's spelling of them: the two tables feed EnumNames and
 * ToString, BaseTypeOf gets an ingredient's kind from its number, and an order finds its machine
 * position through the ingredient's name.
 */
#include "scenes/scene12/ingredients.h"

#include <array>

#include "engine/objects/game_object.h"

namespace Bomsel {
namespace {

constexpr std::array<Kelvo::EnumName<IngredientBaseType>, 4> kBaseTypes = {{
    {IngredientBaseType::rojok, "rojok"},
    {IngredientBaseType::icecream, "icecream"},
    {IngredientBaseType::syrup, "syrup"},
    {IngredientBaseType::finery, "finery"},
}};

// These strings go into object and template names, so one changed here alone makes the look-ups
// built from it fail.
constexpr std::array<Kelvo::EnumName<IngredientType>, 16> kTypes = {{
    {IngredientType::rojok_BigVaffle, "rojok_BigVaffle"},
    {IngredientType::rojok_SmallVaffle, "rojok_SmallVaffle"},
    {IngredientType::rojok_BigChockolade, "rojok_BigChockolade"},
    {IngredientType::rojok_SmallChokolade, "rojok_SmallChokolade"},
    {IngredientType::icecream_Chocolade, "icecream_Chocolade"},
    {IngredientType::icecream_Cherry, "icecream_Cherry"},
    {IngredientType::icecream_Orange, "icecream_Orange"},
    {IngredientType::icecream_Creamy, "icecream_Creamy"},
    {IngredientType::syrup_Chocolade, "syrup_Chocolade"},
    {IngredientType::syrup_Kiwi, "syrup_Kiwi"},
    {IngredientType::syrup_Strawberry, "syrup_Strawberry"},
    {IngredientType::syrup_Creamy, "syrup_Creamy"},
    {IngredientType::finery_Cherry, "finery_Cherry"},
    {IngredientType::finery_SugarStars, "finery_SugarStars"},
    {IngredientType::finery_Umbrella, "finery_Umbrella"},
    {IngredientType::finery_Lime, "finery_Lime"},
}};

}  // namespace

std::span<const Kelvo::EnumName<IngredientBaseType>> EnumNames(IngredientBaseType) {
  return kBaseTypes;
}
std::span<const Kelvo::EnumName<IngredientType>> EnumNames(IngredientType) {
  return kTypes;
}
std::string ToString(IngredientBaseType type) {
  return Kelvo::EnumToString(type);
}
std::string ToString(IngredientType type) {
  return Kelvo::EnumToString(type);
}

// The ingredients are numbered in blocks of four, in the order of the kinds, so whole division
// gives the kind: syrup_Kiwi is 9 and 9 / 4 = 2, syrup. A fifth ingredient in one block would
// shift all later ones.
IngredientBaseType BaseTypeOf(IngredientType type) {
  return static_cast<IngredientBaseType>(static_cast<int>(type) / 4);
}

// For icecream_Cherry this looks up "Pos_icecream_Cherry". The result is null if no such object is
// found, which MoveCart accepts.
engine::Transform* OrderParams::IcecreamPositionInMachine() const {
  engine::GameObject* place = engine::GameObject::Find("Pos_" + ToString(iceCream.ingredientType));
  return place ? &place->transform() : nullptr;
}

}  // namespace Bomsel
