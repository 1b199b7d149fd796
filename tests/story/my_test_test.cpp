/*
 * Presses T with a ball and a basket in the scene and checks both the log and the ball's final
 * place. The same test runs once with the development option on, where the ball must jump, and
 * once with it off, where nothing may happen.
 */
#include "story/develop/my_test.h"

#include <gtest/gtest.h>

#include "engine/input.h"
#include "engine/objects/game_object.h"
#include "tests/story/story_fixture.h"

namespace Bomsel::StoryTests {
namespace {

// The developer key T, in a development build or a player's run.
class MyTestTest : public StoryTest, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    // Set ahead of the base SetUp, so the option is in place when that runs.
    options.development = GetParam();
    StoryTest::SetUp();
    engine::GameObject* basket = engine::GameObject::Create("Basket");
    basket->transform().set_position({4, 0, 0});
    ball_ = engine::GameObject::Create("Ball")->AddComponent<MyTest>();
    ball_->transform().set_position({0, 1, 0});
    ball_->endValue = &basket->transform();
    ball_->jumpPower = 2;
    ball_->jumpCount = 1;
    ball_->duration = 1;
  }
  MyTest* ball_ = nullptr;
};

TEST_P(MyTestTest, TheKeyTJumpsOntoTheEndValueOnlyInADevelopmentBuild) {
  engine().input().PressKey(engine::KeyCode::T);
  // Leaves time for the whole jump of duration 1, so the ball is at rest when its position is
  // compared exactly.
  Tick(15);
  const bool development = GetParam();
  EXPECT_EQ(log.Contains("TargetPos = <color=#15AFFF>(4.00, 0.00, 0.00)</color>   curPos = "
                         "<color=#15AFFF>(0.00, 1.00, 0.00)</color>"),
            development);
  // The jump ends at the basket's height 0, not at the ball's starting height 1.
  EXPECT_EQ(ball_->transform().position(),
            development ? (engine::Vector3{4, 0, 0}) : (engine::Vector3{0, 1, 0}));
}

INSTANTIATE_TEST_SUITE_P(Builds, MyTestTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Development" : "Player"; });

}  // namespace
}  // namespace Bomsel::StoryTests
