// The swipe recogniser's table: which movement fires which direction, at the edges of its bands.
#include "scenes/scene10/swipe.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Bomsel {
namespace {

using enum SwipeDirection;

// A movement of `length` pixels leaning `degrees` from the positive x axis.
engine::Vector2 At(float degrees, float length) {
  const float r = degrees * 3.1415927f / 180;
  return {100 + length * std::cos(r), 100 + length * std::sin(r)};
}

TEST(SwipeTest, EachBandFiresByTheAngleOfTheMovement) {
  const engine::Vector2 from = {100, 100};
  const struct {
    engine::Vector2 to;
    SwipeDirection fired;
  } cases[] = {
      {{120, 100}, none},      // exactly 20 pixels: nothing
      {{120.5f, 100}, right},  // 20.5 to the right, flat
      {{79.5f, 100}, left},   {At(30, 100), right}, {At(-30, 100), right},
      {At(60, 100), up},                                                 // steep to the right
      {At(-60, 100), down},   {At(150, 100), left}, {At(120, 100), up},  // steep to the left
      {At(240, 100), down},   {{100, 150}, none},   // straight up: no sideways movement, nothing
      {{100, 50}, none},      {{100.5f, 150}, up},  // leaning right, however little, fires up
      {{99, 150}, up},       // leaning left more than about 1 degree fires up
      {{99.5f, 150}, none},  // less than that, nothing
      {{101, 50}, down},     // down and a little right
      {{100.5f, 50}, none},   {{99, 50}, down},     {{99.5f, 50}, none},
      {{110, 110}, none},  // within 20 pixels each way
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.to.x << ", " << c.to.y);
    EXPECT_EQ(SwipeOf(from, c.to), c.fired);
  }
}

TEST(SwipeTest, TheAngleIsTheArcTangentInDegreesWithUprightMovementsAtNinety) {
  EXPECT_NEAR(GetAngle({0, 0}, {1, 1}), 45, 1e-4);
  EXPECT_NEAR(GetAngle({0, 0}, {-1, 1}), -45, 1e-4);
  EXPECT_FLOAT_EQ(GetAngle({0, 0}, {0, 5}), 90);
  EXPECT_FLOAT_EQ(GetAngle({0, 0}, {0, -5}), -90);
  EXPECT_FLOAT_EQ(GetAngle({3, 3}, {3, 3}), 0);
}

}  // namespace
}  // namespace Bomsel
