// The ball's flight: its length by band, its arc and landing frame, the shrinking time factor and
// its floor, the shadow under it, the dotted preview, and pause and restore.
#include <gtest/gtest.h>

#include "engine/math/math.h"
#include "tests/volleyball/court_fixture.h"

namespace volleyball::tests {
namespace {

class FlightTest : public CourtTest {
 protected:
  // Puts `target`'s catch point `distance` to the right of the ball at the ball's height.
  void CatchPointAt(Player& target, float distance) {
    const engine::Vector3 from = ball_->Position();
    target.TargetPos->set_position({from.x + distance, from.y, 1});
  }
};

TEST_F(FlightTest, LengthFollowsTheBandsWithStrictBounds) {
  struct Case {
    float t;
    float expected;
  } cases[] = {{1.5f, 1.5f}, {2, 2}, {2.5f, 2}, {3, 3},   {3.5f, 2.45f}, {4, 4},
               {4.5f, 2.7f}, {5, 5}, {7, 3.5f}, {10, 10}, {12, 12}};
  for (const Case& c : cases)
    EXPECT_NEAR(Ball::FlightTime(1, c.t), c.expected, 1e-5f) << "t " << c.t;
  EXPECT_NEAR(Ball::FlightTime(0.9f, 4), 3.6f * 0.7f, 1e-5f);
}

TEST_F(FlightTest, ArcPeaksMidwayAndLandsOnItsFrame) {
  // 4 units at 0.9: t 3.6, shortened to 2.52 s; a tween starts counting in the frame after.
  CatchPointAt(*dolphin1_, 4);
  dolphin1_->IsHoax = false;
  DolphinsFamilyMember::Probability = 0;
  const engine::Vector3 start = ball_->Position();
  ball_->Flight(dolphin1_, {});
  EXPECT_FLOAT_EQ(ball_->_timeKof, 0.899f);
  Tick(13);  // 1.3 s of 2.52: progress 0.516, the parabola's top
  EXPECT_NEAR(ball_->Position().y - start.y, 2 * 4 * 0.5159f * (1 - 0.5159f), 1e-3f);
  EXPECT_NEAR(ball_->Position().x - start.x, 4 * 0.5159f, 1e-3f);
  // The shadow runs on the start-to-target line, one unit lower, on the ground.
  EXPECT_NEAR(ball_->_shadow->transform().position().y, start.y - 1, 1e-4f);
  EXPECT_FLOAT_EQ(ball_->_shadow->transform().position().x, ball_->Position().x);
  EXPECT_FLOAT_EQ(ball_->_shadow->transform().position().z, 0);
  EXPECT_FALSE(log_.Contains("override void CatchBall"));
  Tick(12);  // 2.5 s: still flying
  EXPECT_FALSE(log_.Contains("override void CatchBall"));
  Tick(1);  // 2.6 s: arrived, the dolphin's catch ran
  EXPECT_TRUE(log_.Contains("override void CatchBall"));
  EXPECT_TRUE(log_.Contains("IsHoax ==False"));
  // Scale follows depth, and the near half draws in front.
  EXPECT_FLOAT_EQ(ball_->transform().localScale.x, 1);
  EXPECT_EQ(ball_->gameObject().GetComponent<engine::SpriteRenderer>()->sortingOrder, 40);
}

TEST_F(FlightTest, TimeFactorFallsEachFlightDownToItsFloor) {
  for (int i = 0; i < 100; ++i)
    ball_->Flight(dolphin1_, {});
  EXPECT_NEAR(ball_->_timeKof, 0.8f, 1e-4f);
  for (int i = 0; i < 1000; ++i)
    ball_->Flight(dolphin1_, {});
  EXPECT_FLOAT_EQ(ball_->_timeKof, Ball::kMinTimeKof);
}

TEST_F(FlightTest, TrackerDrawsThePathAheadAndArrivalHidesIt) {
  CatchPointAt(*dolphin1_, 4);
  DolphinsFamilyMember::Probability = 0;
  ball_->Flight(dolphin1_, {});
  Tick(6);
  EXPECT_FALSE(log_.Contains("球的Pos111 ="));
  for (const auto& dot : ball_->tracker()->dots())
    EXPECT_FALSE(dot->enabled());
  ball_->SetPosition({0, 0, 1});
  ball_->Flight(dolphin1_, {Ball::Efects::Tracker});
  EXPECT_TRUE(log_.Contains("球的Pos111 ="));
  EXPECT_TRUE(log_.Contains("球的目标点Pos111 ="));
  Tick(6);  // the preview's half second has run: one dot a step
  int shown = 0;
  for (const auto& dot : ball_->tracker()->dots())
    shown += dot->enabled() ? 1 : 0;
  EXPECT_EQ(shown, 5);
  Tick(25);
  for (const auto& dot : ball_->tracker()->dots())
    EXPECT_FALSE(dot->enabled());
}

TEST_F(FlightTest, PauseHoldsTheFlightAndRestoreGoesOn) {
  CatchPointAt(*dolphin1_, 4);
  DolphinsFamilyMember::Probability = 0;
  ball_->Flight(dolphin1_, {});
  Tick(10);
  match_->GameEnable(false);
  const engine::Vector3 held = ball_->Position();
  Tick(30);
  EXPECT_TRUE(engine::Approximately(ball_->Position(), held));
  EXPECT_FALSE(log_.Contains("override void CatchBall"));
  match_->GameEnable(true);
  Tick(15);
  EXPECT_FALSE(log_.Contains("override void CatchBall"));
  Tick(1);  // 2.6 s of flight in all
  EXPECT_TRUE(log_.Contains("override void CatchBall"));
}

}  // namespace
}  // namespace volleyball::tests
