/*
 * Plays single steps of an order by tapping objects in the loaded stand and checks what the level
 * changes and reports. StartStep sets the order's current ingredient and opens a step of one part;
 * TapOn then sends the tap and runs the frame in which it takes effect. The level's two static
 * events fill praised and finished. The step closes one frame after its last correct tap and the
 * copy flies on for longer, so the number of ticks between the checks matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/callback.h"
#include "engine/objects/lookup.h"
#include "engine/physics/collider2d.h"
#include "story/drag/drag_game_child.h"
#include "tests/scenes/scene12/ice_cream_fixture.h"

namespace Bomsel::IceCreamTests {
namespace {

class TapsTest : public IceCreamTest {
 protected:
  void SetUp() override {
    IceCreamTest::SetUp();
    // The handlers hold this while the events are static, so they depend on the fixture putting
    // the level's static state back; left in place they would call into a destroyed test.
    Scene12::OnDropCorrectOnePar +=
        engine::Callback<void(DragGame_Child*)>::FromLambda([this](DragGame_Child* piece) {
          // A praise without a piece is kept as an empty name, so it still shows in the list
          // instead of being lost.
          praised.push_back(piece ? piece->gameObject().name() : "");
        });
    Scene12::OnGameFinished += engine::Callback<void()>::FromLambda([this] { ++finished; });
  }
  // The step of that ingredient, as the customer's routine starts it.
  void StartStep(IngredientType type, std::string target) {
    // The order's type and base type are set before the step opens, and both come from the one
    // argument so that they can't disagree.
    level_->currentOrder.currentTargetIngredientType = type;
    level_->currentOrder.currentIngredientBaseType = BaseTypeOf(type);
    level_->OverrideParamsEasy(1, true, ToString(type), std::move(target));
  }
  static bool Touchable(const char* name) {
    // Neither the lookup nor the component is checked, so the name has to belong to an active
    // object with a box collider.
    return engine::GameObject::Find(name)->GetComponent<engine::BoxCollider2D>()->enabled();
  }

  std::vector<std::string> praised;
  int finished = 0;
};

TEST_F(TapsTest, TheRightConeGoesOntoTheCartAndAWrongOneChangesNothing) {
  level_->podstavkaAllIcecreams->SetActive(true);
  StartStep(IngredientType::rojok_SmallVaffle, "PodstavkaTrain");
  EXPECT_TRUE(log.Contains("rojok    rojok_SmallVaffle"));
  // Only the step's kind is touchable.
  EXPECT_TRUE(Touchable("rojok_BigVaffle"));
  EXPECT_FALSE(Touchable("icecream_Cherry"));
  EXPECT_FALSE(Touchable("finery_Lime"));

  // The big cone is of the step's kind and so takes the tap; it is the comparison with the wanted
  // type that has to turn it down.
  TapOn("rojok_BigVaffle");
  Tick(3);
  EXPECT_EQ(level_->partsLeft, 1);
  EXPECT_TRUE(level_->gameEasy);
  EXPECT_TRUE(praised.empty());
  EXPECT_FALSE(level_->currentOrder.currentRojok);

  TapOn("rojok_SmallVaffle");
  ASSERT_TRUE(level_->goDuplicate);
  // The plain pointer is kept because the level lets go of goDuplicate when the step ends, while
  // the copy itself flies on and is checked further down.
  engine::GameObject* copy = level_->goDuplicate.get();
  EXPECT_EQ(copy->name(), "rojok_SmallVaffle");
  EXPECT_EQ(copy->transform().parent()->name(), "PodstavkaTrain");
  // With its collider off, the copy can't catch a tap, although it bears the same name as the cone
  // on the counter.
  EXPECT_FALSE(copy->GetComponent<engine::BoxCollider2D>()->enabled());
  EXPECT_EQ(praised, std::vector<std::string>{"rojok_SmallVaffle"});
  EXPECT_TRUE(log.Contains("OnDropCorrectMet!!"));
  EXPECT_EQ(level_->currentOrder.currentRojok.get(), &copy->transform());
  EXPECT_EQ(level_->partsLeft, 0);
  // The step ends in the frame after its last correct tap.
  EXPECT_TRUE(level_->gameEasy);
  EXPECT_EQ(finished, 0);
  Tick();
  EXPECT_FALSE(level_->gameEasy);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(level_->goDuplicate);
  // The copy flies onto the cart and lands there.
  EXPECT_TRUE(copy->GetComponent<DragGame_Child>()->isInMoveNow);
  // Forty frames are 4 s, which leaves room for the whole flight.
  Tick(40);
  EXPECT_FALSE(copy->GetComponent<DragGame_Child>()->isInMoveNow);
  EXPECT_NEAR(copy->transform().position().x,
              engine::GameObject::Find("PodstavkaTrain")->transform().position().x, 0.01f);
}

TEST_F(TapsTest, AnIceCreamTapPullsItsLeverAndOnlyCounts) {
  StartStep(IngredientType::icecream_Orange, "");
  // The count is taken before the tap, so the comparison doesn't depend on how many ingredients
  // the scene holds.
  const int copies_before =
      static_cast<int>(engine::FindObjectsOfType<Scene12_Ingredient>().size());
  TapOn("icecream_Orange");
  EXPECT_EQ(engine::GameObject::Find("Lever_icecream_Orange")
                ->GetComponent<engine::Animator>()
                ->currentStateName(),
            "Lever");
  // The other lever has to stay idle, which shows that the lever is chosen by the tapped type.
  EXPECT_EQ(engine::GameObject::Find("Lever_icecream_Cherry")
                ->GetComponent<engine::Animator>()
                ->currentStateName(),
            "Idle");
  // The praise names the tapped item itself: no copy is made.
  EXPECT_EQ(praised, std::vector<std::string>{"icecream_Orange"});
  EXPECT_EQ(static_cast<int>(engine::FindObjectsOfType<Scene12_Ingredient>().size()),
            copies_before);
  Tick();
  EXPECT_EQ(finished, 1);
}

TEST_F(TapsTest, ADecorationFliesToItsAnchorOnTheCone) {
  level_->podstavkaAllIcecreams->SetActive(true);
  StartStep(IngredientType::rojok_BigChockolade, "PodstavkaTrain");
  TapOn("rojok_BigChockolade");
  // The wait lets the cone's step close and the cone land before the next step begins, since the
  // decoration needs currentRojok to hang on.
  Tick(40);
  StartStep(IngredientType::finery_Umbrella, "FineryPos_finery_Umbrella");
  TapOn("finery_Umbrella");
  ASSERT_TRUE(level_->goDuplicate);
  engine::Transform* anchor = level_->goDuplicate->transform().parent();
  // The target is a point below the cone's anchor, so the path upwards is
  // FineryPos_finery_Umbrella, FineryPos_umbrella, then the cone placed in the first step.
  EXPECT_EQ(anchor->name(), "FineryPos_finery_Umbrella");
  EXPECT_EQ(anchor->parent()->name(), "FineryPos_umbrella");
  EXPECT_EQ(anchor->parent()->parent(), level_->currentOrder.currentRojok.get());
}

}  // namespace
}  // namespace Bomsel::IceCreamTests
