/*
 * Checks how a cone is coloured, where it keeps its decoration anchors and how an order is drawn
 * at random, all without a tap. The cone tests copy objects from the packaged templates and call
 * the ingredient's methods on them directly. The order test swaps the level's lists for short ones
 * of its own and compares GenerateOrder with draws it has made beforehand from the same seed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/animation/animator.h"
#include "engine/math/random.h"
#include "engine/objects/game_object.h"
#include "engine/objects/sprite_renderer.h"
#include "scenes/scene12/ingredients.h"
#include "scenes/scene12/scene12_ingredient.h"
#include "story/drag/drag_game_child.h"
#include "tests/scenes/scene12/ice_cream_fixture.h"

namespace Bomsel::IceCreamTests {
namespace {

using IngredientsTest = IceCreamTest;

// A cone as the counter has it, with its coloured parts and anchors, copied from its template.
Scene12_Ingredient* Cone() {
  // The copy comes from the template, so a test may paint it without touching the cones of the
  // loaded scene.
  engine::GameObject* cone = engine::Instantiate(
      *engine::Resources::Current().LoadTemplate("Scene12/rojok_BigVaffle"), engine::Vector3{});
  return cone->GetComponent<Scene12_Ingredient>();
}

TEST_F(IngredientsTest, TheConeTakesTheColoursOfItsIceCreamAndSyrupOnly) {
  const struct {
    IngredientType type;
    int r, g, b;
    bool ice_cream;
  } cases[] = {{IngredientType::icecream_Chocolade, 127, 97, 81, true},
               {IngredientType::icecream_Cherry, 174, 43, 43, true},
               {IngredientType::icecream_Orange, 247, 151, 28, true},
               {IngredientType::icecream_Creamy, 252, 242, 162, true},
               {IngredientType::syrup_Chocolade, 157, 118, 97, false},
               {IngredientType::syrup_Kiwi, 121, 204, 0, false},
               {IngredientType::syrup_Strawberry, 240, 64, 80, false},
               {IngredientType::syrup_Creamy, 247, 247, 141, false}};
  // Each case gets a fresh cone, as the colour left by one case would otherwise be taken for the
  // starting colour of the next.
  for (const auto& c : cases) {
    Scene12_Ingredient* cone = Cone();
    ASSERT_TRUE(cone->spriteCurRojok && cone->spriteCurSyrup);
    // The start colour is read from the cone part alone but also stands for the syrup part below,
    // so the two have to start out equal in the template.
    const engine::Color clear = cone->spriteCurRojok->color;
    const engine::Color wanted = engine::Color::FromBytes(c.r, c.g, c.b, 255);
    // Each colouring takes only its own kind.
    cone->SetRojokIceCreamColor(c.type);
    cone->SetRojokSiropColor(c.type);
    EXPECT_EQ(cone->spriteCurRojok->color, c.ice_cream ? wanted : clear) << ToString(c.type);
    EXPECT_EQ(cone->spriteCurSyrup->color, c.ice_cream ? clear : wanted) << ToString(c.type);
  }
}

TEST_F(IngredientsTest, EachDecorationHasItsAnchorAndOtherItemsNone) {
  Scene12_Ingredient* cone = Cone();
  const struct {
    IngredientType type;
    const char* anchor;
  } cases[] = {{IngredientType::finery_Cherry, "FineryPos_cherry"},
               {IngredientType::finery_Lime, "FineryPos_lemon"},
               {IngredientType::finery_SugarStars, "FineryPos_star"},
               {IngredientType::finery_Umbrella, "FineryPos_umbrella"},
               {IngredientType::syrup_Kiwi, nullptr}};
  for (const auto& c : cases) {
    // The template's name is built from the type's text, for example "Scene12/finery_Lime", so a
    // renamed type needs its template renamed too.
    engine::GameObject* item = engine::Instantiate(
        *engine::Resources::Current().LoadTemplate("Scene12/" + ToString(c.type)),
        engine::Vector3{});
    const engine::Transform* anchor = cone->GetFineryPos(*item->GetComponent<DragGame_Child>());
    // A null anchor in the table means that GetFineryPos has to return null, as for syrup_Kiwi.
    if (c.anchor) {
      ASSERT_NE(anchor, nullptr) << c.anchor;
      EXPECT_EQ(anchor->name(), c.anchor);
    } else {
      EXPECT_EQ(anchor, nullptr);
    }
  }
  // A syrup item never looks for a cone's parts, even with children of those names.
  engine::GameObject* syrup = engine::GameObject::Create("syrup_Kiwi");
  engine::GameObject::Create("iceCream")->transform().SetParent(&syrup->transform());
  // The object is switched off before the component is added, so that its base type is already
  // syrup when switching it on again wakes it.
  syrup->SetActive(false);
  auto* item = syrup->AddComponent<Scene12_Ingredient>();
  item->currentIngreientBaseType = IngredientBaseType::syrup;
  syrup->SetActive(true);
  EXPECT_FALSE(item->spriteCurRojok);
}

TEST_F(IngredientsTest, AnOrderDrawsConeDecorationIceCreamAndSyrupInThatOrder) {
  // Lists of two entries each: every draw is a Range(0, 2) of the source, in this order.
  level_->list_rojok = {{IngredientType::rojok_BigVaffle, "a"},
                        {IngredientType::rojok_SmallVaffle, "b"}};
  level_->list_finery = {{IngredientType::finery_Cherry, "c"}, {IngredientType::finery_Lime, "d"}};
  level_->list_icecream = {{IngredientType::icecream_Cherry, "e"},
                           {IngredientType::icecream_Orange, "f"}};
  level_->list_syrup = {{IngredientType::syrup_Kiwi, "g"}, {IngredientType::syrup_Creamy, "h"}};
  // The first pass only records what the source gives after this seed; nothing else may draw
  // between the seeding and the four calls.
  engine::Random::InitState(21);
  std::vector<int> draws;
  for (int i = 0; i < 4; ++i)
    draws.push_back(engine::Random::Range(0, 2));
  // Seeding again replays the same four numbers inside GenerateOrder. An extra draw there, or
  // another order of the lists, would shift the numbers and pick other entries.
  engine::Random::InitState(21);
  const OrderParams order = level_->GenerateOrder();
  // Draws of 1, 0, 1, 1, for example, would mean the small cone, the cherry, the orange ice cream
  // and the creamy syrup.
  EXPECT_EQ(order.rojok.ingredientType, level_->list_rojok[draws[0]].ingredientType);
  EXPECT_EQ(order.finery.ingredientType, level_->list_finery[draws[1]].ingredientType);
  EXPECT_EQ(order.iceCream.ingredientType, level_->list_icecream[draws[2]].ingredientType);
  EXPECT_EQ(order.syrup.ingredientType, level_->list_syrup[draws[3]].ingredientType);
  EXPECT_TRUE(order.bcIcecreamPlace);
  EXPECT_EQ(order.IcecreamPositionInMachine()->name(),
            "Pos_" + ToString(order.iceCream.ingredientType));

  // An empty list is one line and the first ingredient.
  level_->list_syrup.clear();
  // Clearing the log here makes the count below cover this one call.
  log.Clear();
  // The fallback is a cone type in the syrup's place, so after an empty list a part's type need
  // not match its field.
  EXPECT_EQ(level_->GenerateOrder().syrup.ingredientType, IngredientType::rojok_BigVaffle);
  EXPECT_EQ(log.Count("Scene12: an ingredient list is empty"), 1);
}

}  // namespace
}  // namespace Bomsel::IceCreamTests
