/*
 * Checks jump tweens: a straight way from start to end with one or more hops of a given power laid
 * on top. The cases start a jump through the fixture, advance it with Tick in frames of 0.1 s and
 * compare positions with values worked out by hand. They also hold the order of step and end
 * callbacks, snapping, and a pause in mid-flight.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/objects/game_object.h"
#include "tests/engine/animation/tween_fixture.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

constexpr float kNear = 1e-4f;

TEST_F(TweenTest, AJumpPeaksAtItsPowerMidJumpAndLandsOnItsEnd) {
  Transform* ball = Make("Ball", {0, 1, 0});
  tweens().Jump(ball, {4, 1, 2}, 2, 1, 1).SetEase(Ease::Linear);
  Tick(5);
  EXPECT_NEAR(ball->position().x, 2, kNear);
  EXPECT_NEAR(ball->position().y, 3, kNear);
  EXPECT_NEAR(ball->position().z, 1, kNear);
  Tick(5);
  EXPECT_EQ(ball->position().x, 4);
  EXPECT_EQ(ball->position().y, 1);
  EXPECT_EQ(ball->position().z, 2);
}

TEST_F(TweenTest, EachOfSeveralJumpsRisesFromTheWayToTheEnd) {
  // Three jumps in 0.6 s, the way going down by 0.6: an apex on the odd frames, a landing on the
  // even ones.
  Transform* ball = Make("Ball");
  tweens().Jump(ball, {0, -0.6f, 0}, 1, 3, 0.6f).SetEase(Ease::Linear);
  // One jump takes two frames. Frame 1 is a sixth of the way, -0.1, plus the full power of 1, so
  // 0.9; frame 2 is a third of the way with no rise left, so -0.2.
  const float expected_y[] = {0.9f, -0.2f, 0.7f, -0.4f, 0.5f, -0.6f};
  for (float y : expected_y) {
    Tick();
    EXPECT_NEAR(ball->position().y, y, kNear);
  }
}

TEST_F(TweenTest, AFallOfThreeBouncesFollowsTheDefaultEase) {
  Transform* ball = Make("Ball");
  tweens().Jump(ball, {6, 0, 0}, 1, 3, 1.2f);
  Tick(6);  // half the time is three quarters of the way: a quarter into the third bounce
  EXPECT_NEAR(ball->position().x, 4.5f, kNear);
  // 0.75 of three jumps is 2.25 jumps, and a quarter into a jump the arc stands at 4 * 0.25 * 0.75
  // = 0.75 of its power.
  EXPECT_NEAR(ball->position().y, 0.75f, kNear);
}

TEST_F(TweenTest, AJumpCallsBackAfterEveryStepThenOnceAtTheEnd) {
  Transform* ball = Make("Ball");
  Transform* shadow = Make("Shadow");
  std::vector<std::string> calls;
  tweens()
      .Jump(ball, {5, 0, 0}, 2, 1, 0.5f)
      .OnUpdate(Callback<void()>::FromLambda([&] {
        shadow->set_position({ball->position().x, -1, 0});
        calls.push_back("step");
      }))
      .OnComplete(Callback<void()>::FromLambda([&] { calls.push_back("caught"); }));
  Tick(10);
  EXPECT_THAT(calls, ElementsAre("step", "step", "step", "step", "step", "caught"));
  // The fifth step callback runs when the ball is already on its end, so the shadow gets exactly
  // 5.
  EXPECT_EQ(shadow->position().x, 5);
}

TEST_F(TweenTest, ASnappingJumpSetsWholeUnits) {
  Transform* ball = Make("Ball");
  tweens().Jump(ball, {3, 0, 0}, 2, 1, 1, Snapping::On).SetEase(Ease::Linear);
  Tick(4);  // x 1.2, y 1.92
  EXPECT_EQ(ball->position().x, 1);
  EXPECT_EQ(ball->position().y, 2);
}

TEST_F(TweenTest, APausedFlightResumesAndLandsAsLateAsItStood) {
  Transform* ball = Make("Ball");
  Tween flight =
      tweens().Jump(ball, {4, 0, 0}, 2, 1, 1).SetEase(Ease::Linear).OnComplete(Note("caught"));
  Tick(5);
  flight.Pause();
  Tick(7);
  EXPECT_NEAR(ball->position().y, 2, kNear);
  flight.Play();
  // Five frames before the pause and four after it make nine of ten; the seven paused ones do not
  // count.
  Tick(4);
  EXPECT_TRUE(journal_.empty());
  Tick();
  EXPECT_THAT(journal_, ElementsAre("caught"));
  EXPECT_EQ(ball->position().x, 4);
}

}  // namespace
}  // namespace engine::testing
