#include "engine/math/math.h"
#include "engine/math/math_text.h"

#include <gtest/gtest.h>

#include <iomanip>
#include <ostream>
#include <string>

namespace engine {
namespace {

struct FloatPair {
  float a, b;
  bool equal;
  // Nine digits tell every float apart.
  friend std::ostream& operator<<(std::ostream& os, const FloatPair& p) {
    return os << std::setprecision(9) << p.a << " vs " << p.b;
  }
};

class ApproximatelyTest : public ::testing::TestWithParam<FloatPair> {};

TEST_P(ApproximatelyTest, ToleratesRoundingOnly) {
  const FloatPair& p = GetParam();
  EXPECT_EQ(Approximately(p.a, p.b), p.equal);
  EXPECT_EQ(Approximately(p.b, p.a), p.equal) << "symmetric";
}

INSTANTIATE_TEST_SUITE_P(Floats, ApproximatelyTest,
                         ::testing::Values(FloatPair{1, 1, true}, FloatPair{1, 1.0000001f, true},
                                           FloatPair{1, 1.00001f, false}, FloatPair{0, 5e-7f, true},
                                           FloatPair{0, 1e-5f, false},
                                           FloatPair{1e6f, 1e6f + 0.5f, true},
                                           FloatPair{1e6f, 1e6f + 2, false},
                                           FloatPair{-2, 2, false},
                                           FloatPair{0.1f * 3, 0.3f, true}));

TEST(ApproximatelyVectorTest, PointsCloserThanATenThousandthOfAUnitAreEqual) {
  EXPECT_TRUE(Approximately(Vector3{1, 2, 3}, Vector3{1, 2, 3}));
  EXPECT_TRUE(Approximately(Vector3{1, 2, 3}, Vector3{1, 2 + 9e-6f, 3}));
  EXPECT_FALSE(Approximately(Vector3{1, 2, 3}, Vector3{1, 2, 3 + 1.2e-5f}));
  EXPECT_FALSE(Approximately(Vector3{0, 0, 0}, Vector3{8e-6f, 8e-6f, 0})) << "the distance counts";
}

TEST(MoveTowardsTest, StepsByAtMostTheDeltaAndLandsExactly) {
  EXPECT_EQ(MoveTowards(0.0f, 1.0f, 0.25f), 0.25f);
  EXPECT_EQ(MoveTowards(1.0f, -1.0f, 0.5f), 0.5f);
  EXPECT_EQ(MoveTowards(0.9f, 1.0f, 0.25f), 1.0f) << "closer than a step: on the target";
  EXPECT_EQ(MoveTowards(1.0f, 1.0f, 0.0f), 1.0f);

  EXPECT_EQ(MoveTowards(Vector3{0, 0, 0}, Vector3{3, 4, 0}, 2.5f), (Vector3{1.5f, 2, 0}));
  EXPECT_EQ(MoveTowards(Vector3{1, 1, 1}, Vector3{1, 1, 2}, 5), (Vector3{1, 1, 2}));
  EXPECT_EQ(MoveTowards(Vector3{1, 1, 1}, Vector3{1, 1, 1}, 0), (Vector3{1, 1, 1}));
}

TEST(LerpTest, CoversTheFactorOfTheWayClampedToTheEnds) {
  EXPECT_EQ(Lerp(2.0f, 4.0f, 0.25f), 2.5f);
  EXPECT_EQ(Lerp(2.0f, 4.0f, 3.0f), 4.0f) << "a factor above 1 lands on the end";
  EXPECT_EQ(Lerp(2.0f, 4.0f, -1.0f), 2.0f);
  EXPECT_EQ(Lerp(Vector3{0, 0, 0}, Vector3{4, -8, 2}, 0.5f), (Vector3{2, -4, 1}));
}

TEST(VectorTextTest, TwoDecimalsInParentheses) {
  EXPECT_EQ(ToString(Vector3{1, -2.5f, 0}), "(1.00, -2.50, 0.00)");
  EXPECT_EQ(ToString(Vector2{0.126f, 3}), "(0.13, 3.00)");
}

}  // namespace
}  // namespace engine
