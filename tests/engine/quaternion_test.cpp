/*
 * Checks that Euler angles in degrees survive the way into a quaternion and back, and that
 * products compose in the expected order. The comparisons go through ExpectSameAngles, which
 * ignores whole turns, so the range of the angles read back is tested separately.
 */
#include "engine/math/quaternion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Angles are equal when they name the same direction.
void ExpectSameAngles(Vector3 actual, Vector3 expected) {
  // The shorter way round the circle: 359.9995 against 0 gives d = 359.9995 and a gap of 0.0005,
  // and -90 against 270 gives 0.
  const auto gap = [](float a, float b) {
    const float d = std::fmod(std::abs(a - b), 360.0f);
    return std::min(d, 360.0f - d);
  };
  EXPECT_LT(gap(actual.x, expected.x), 1e-3f) << actual.x << " vs " << expected.x;
  EXPECT_LT(gap(actual.y, expected.y), 1e-3f) << actual.y << " vs " << expected.y;
  EXPECT_LT(gap(actual.z, expected.z), 1e-3f) << actual.z << " vs " << expected.z;
}

struct Angles {
  const char* name;
  Vector3 euler;
  friend void PrintTo(const Angles& a, std::ostream* out) { *out << a.name; }
};

class EulerRoundTripTest : public ::testing::TestWithParam<Angles> {};

TEST_P(EulerRoundTripTest, AnglesReadBackInZeroTo360) {
  const Vector3 angles = Quaternion::Euler(GetParam().euler).eulerAngles();
  ExpectSameAngles(angles, GetParam().euler);
  // ExpectSameAngles would also accept -90 where 270 is due, so the range needs its own check.
  for (float a : {angles.x, angles.y, angles.z}) {
    EXPECT_GE(a, 0);
    EXPECT_LT(a, 360);
  }
}

// Each x here lies within 90 degrees of level. A rotation has a second triple, as (100, 0, 0) is
// also (80, 180, 180), so a steeper x could read back as different angles.
INSTANTIATE_TEST_SUITE_P(
    Angles, EulerRoundTripTest,
    ::testing::Values(Angles{"None", {0, 0, 0}}, Angles{"OneDegreeOfZ", {0, 0, 1}},
                      Angles{"AlmostAFullTurnOfZ", {0, 0, 359}}, Angles{"NegativeZ", {0, 0, -90}},
                      Angles{"XOnly", {30, 0, 0}}, Angles{"YOnly", {0, 45, 0}},
                      Angles{"AllThree", {10, 20, 30}}, Angles{"AllPastAHalfTurn", {300, 200, 100}},
                      Angles{"NegativeAndLarge", {-60, 170, -5}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(QuaternionTest, ZOnlyTurnsAddUp) {
  Quaternion q;
  // 400 turns of one degree pass the full circle once and end at 40.
  for (int i = 0; i < 400; ++i)
    q = q * Quaternion::Euler({0, 0, 1});
  ExpectSameAngles(q.eulerAngles(), {0, 0, 40});
  EXPECT_EQ(q.eulerAngles().x, 0);
  EXPECT_EQ(q.eulerAngles().y, 0);
}

TEST(QuaternionTest, EulerTurnsAboutZThenXThenY) {
  // The right-hand factor turns first, so z is applied before x and x before y.
  const Quaternion composed =
      Quaternion::Euler({0, 20, 0}) * Quaternion::Euler({10, 0, 0}) * Quaternion::Euler({0, 0, 30});
  ExpectSameAngles(composed.eulerAngles(), {10, 20, 30});
  // The other order is another rotation.
  const Quaternion reversed =
      Quaternion::Euler({0, 0, 30}) * Quaternion::Euler({10, 0, 0}) * Quaternion::Euler({0, 20, 0});
  EXPECT_GT(std::abs(reversed.eulerAngles().z - 30), 0.1f);
}

TEST(QuaternionTest, StraightUpKeepsTheWholeTurnInY) {
  // At a pitch of 90 degrees z and y turn about the same axis.
  ExpectSameAngles(Quaternion::Euler({90, 30, 0}).eulerAngles(), {90, 30, 0});
  ExpectSameAngles(Quaternion::Euler({90, 0, 0}).eulerAngles(), {90, 0, 0});
}

}  // namespace
}  // namespace engine
