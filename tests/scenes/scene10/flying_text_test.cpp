// The flying score: the number it shows, its flight to the score display, its shrinking there
// and its end, and a number whose target stays far.
#include <gtest/gtest.h>

#include "engine/io/resources.h"
#include "engine/objects/clone.h"
#include "engine/objects/game_object.h"
#include "scenes/scene10/scene10_text.h"
#include "story/toolkit/plane.h"
#include "tests/scenes/scene10/scene10_fixture.h"
#include "tests/support/in_game_bar.h"
#include "tests/support/painted_frame.h"

namespace Bomsel::Scene10Tests {
namespace {

// Spawns score numbers from the packaged template and steps the engine a frame at a time to check
// how they move, shrink and disappear. Push makes a number and SetPoints gives it its text, parent
// and target. The tests keep each number in a handle, which turns false once the number is
// destroyed, so its end can be checked without touching a dead object. The last test plays the
// real turn instead and compares painted rectangles.
class FlyingTextTest : public Scene10Test {
 protected:
  Scene10_Text* Push(engine::Vector3 at) {
    const engine::ObjectTemplate* number =
        engine::Resources::Current().LoadTemplate("Scene10/TextPoints");
    return engine::Instantiate(*number, at)->GetComponent<Scene10_Text>();
  }
};

TEST_F(FlyingTextTest, ANumberShowsItsWholePointsFliesToTheDisplayShrinksAndIsGone) {
  engine::GameObject* display = engine::GameObject::Create("Display");
  display->transform().localPosition = {6, 4, 0};
  const engine::Handle<Scene10_Text> number = Push({0, 0, 0});
  ASSERT_TRUE(number);
  EXPECT_EQ(number->curTextMesh->sortingOrder, 200);
  number->SetPoints(17.0f, &level_->transform(), &display->transform());
  EXPECT_EQ(number->curTextMesh->text, "17");
  EXPECT_EQ(number->transform().parent(), &level_->transform());
  // The display is about 7.2 units away, so the next frame must leave about 3.6. The distance is
  // taken after SetPoints, so it counts from where the number stands under its new parent.
  const float start =
      PlaneDistance(number->transform().position(), display->transform().position());
  Tick();
  EXPECT_NEAR(PlaneDistance(number->transform().position(), display->transform().position()),
              start * 0.5f, 1e-3);
  EXPECT_FLOAT_EQ(number->transform().localScale.x, 1);
  // Five frames into the flight, with the gap halving each time, about 0.23 units are left, near
  // enough for the shrinking to have begun.
  Tick(4);
  EXPECT_LT(number->transform().localScale.x, 1);
  Tick(20);
  EXPECT_FALSE(number);
}

TEST_F(FlyingTextTest, SeveralAwardsInARowFlyAndVanishEachOnItsOwn) {
  engine::GameObject* display = engine::GameObject::Create("Display");
  display->transform().localPosition = {6, 4, 0};
  const engine::Handle<Scene10_Text> first = Push({0, 0, 0});
  first->SetPoints(11, nullptr, &display->transform());
  Tick(3);
  // This one starts three frames later and twice as far away, so it must still be alive when the
  // first is gone.
  const engine::Handle<Scene10_Text> second = Push({-6, -4, 0});
  second->SetPoints(15, nullptr, &display->transform());
  TickUntil([&] { return !first; });
  EXPECT_TRUE(second);
  EXPECT_EQ(second->curTextMesh->text, "15");
  TickUntil([&] { return !second; });
}

TEST_F(FlyingTextTest, ANumberWithoutATargetOrWhoseTargetStaysFarNeverShrinks) {
  const engine::Handle<Scene10_Text> idle = Push({0, 0, 0});
  const engine::Handle<Scene10_Text> chasing = Push({0, 0, 0});
  engine::GameObject* away = engine::GameObject::Create("Away");
  chasing->SetPoints(12.9f, nullptr, &away->transform());
  EXPECT_EQ(chasing->curTextMesh->text, "12");
  for (int i = 0; i < 30; ++i) {
    // The target moves before each frame. With the gap halved per frame, the number trails by 5,
    // then 7.5, then 8.75 units, nearing 10, so it never gets close enough to shrink.
    away->transform().localPosition.x += 10;
    Tick();
  }
  EXPECT_TRUE(idle);
  EXPECT_FLOAT_EQ(idle->transform().localScale.x, 1);
  EXPECT_EQ(idle->transform().position(), (engine::Vector3{0, 0, 0}));
  EXPECT_FLOAT_EQ(chasing->transform().localScale.x, 1);
}

// The score display reads in full in every phase of the first turn: the in-game button bar of
// the upper right corner, opened, lies beside it, never over its digits.
TEST_F(FlyingTextTest, TheScoreDisplayStaysClearOfTheButtonBar) {
  PressPlay();
  engine::testing::OpenInGameBar([&] { Tick(); });
  // The phases stand in the order a turn reaches them, as waiting only moves forward.
  for (Scene10_GameType phase : {Scene10_GameType::up, Scene10_GameType::down}) {
    TickUntil([&] { return In(phase); });
    level_->RefreshTextPoints(188);
    const engine::testing::PaintedFrame frame;
    const engine::DrawItem* score = frame.Item("188");
    ASSERT_NE(score, nullptr);
    for (const char* button : {"ButtonSound", "ButtonMenu", "ButtonExit", "ButtonPause"}) {
      const engine::DrawItem* item = frame.Item(button);
      ASSERT_NE(item, nullptr) << button;
      EXPECT_FALSE(engine::testing::Overlap(item->rect, engine::testing::InkOf(*score))) << button;
    }
  }
}

}  // namespace
}  // namespace Bomsel::Scene10Tests
