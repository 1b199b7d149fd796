/*
 * Checks where a ray meets a plane, first with rays written out by hand and then with one that a
 * camera casts through a screen point. In both, Raycast gives an optional distance along the ray,
 * and GetPoint turns that distance into the point that is checked.
 */
#include "engine/math/ray.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/camera.h"
#include "engine/device.h"
#include "engine/objects/game_object.h"
#include "tests/support/engine_fixture.h"

namespace engine::testing {
namespace {

struct PlaneCase {
  std::string name;
  Vector3 normal, point;
  Ray ray;
  bool meets;
  // Distance along the ray; compared only when meets is true.
  float enter;
  friend std::ostream& operator<<(std::ostream& os, const PlaneCase& c) { return os << c.name; }
};

class PlaneRaycastTest : public ::testing::TestWithParam<PlaneCase> {};

TEST_P(PlaneRaycastTest, MeetsTheRayWhereItCrossesInFront) {
  const PlaneCase& c = GetParam();
  const Plane plane(c.normal, c.point);
  const auto enter = plane.Raycast(c.ray);
  // Fatal on a mismatch, because the optional is dereferenced below.
  ASSERT_EQ(enter.has_value(), c.meets);
  if (c.meets) {
    EXPECT_FLOAT_EQ(*enter, c.enter);
    // A point p is on the plane when Dot(normal, p) + distance is 0. The plane's own normal is
    // used, as the case's may not have unit length.
    EXPECT_NEAR(Dot(plane.normal, c.ray.GetPoint(*enter)) + plane.distance, 0, 1e-5f);
  }
}

// Slanted climbs 0.6 for each unit travelled, so it reaches y = 3 after 3 / 0.6 = 5. A start on
// the plane counts as a meeting at 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlaneRaycastTest,
    ::testing::Values(
        PlaneCase{"Ahead", {0, 0, 1}, {0, 0, 2}, {{1, 1, -8}, {0, 0, 1}}, true, 10},
        PlaneCase{"FromTheOtherSide", {0, 0, 1}, {0, 0, 2}, {{0, 0, 12}, {0, 0, -1}}, true, 10},
        PlaneCase{"UnnormalisedNormal", {0, 0, 5}, {0, 0, 2}, {{0, 0, 0}, {0, 0, 1}}, true, 2},
        PlaneCase{"Slanted", {0, 1, 0}, {0, 3, 0}, {{0, 0, 0}, {0, 0.6f, 0.8f}}, true, 5},
        PlaneCase{"StartingOnIt", {0, 0, 1}, {0, 0, 2}, {{4, 4, 2}, {0, 0, 1}}, true, 0},
        PlaneCase{"Behind", {0, 0, 1}, {0, 0, 2}, {{0, 0, 3}, {0, 0, 1}}, false, 0},
        PlaneCase{"Parallel", {0, 0, 1}, {0, 0, 2}, {{0, 0, 0}, {1, 0, 0}}, false, 0},
        PlaneCase{"ZeroNormal", {0, 0, 0}, {0, 0, 2}, {{0, 0, 0}, {0, 0, 1}}, false, 0}));

TEST_F(EngineTest, PointerRayOfTheMainCameraMeetsATouchPlane) {
  Screen::SetResolution(1920, 1080);
  GameObject* go = GameObject::Create("Main Camera");
  go->tag = "MainCamera";
  go->transform().localPosition = {0, 0, -10};
  Camera* camera = go->AddComponent<Camera>();
  const Plane strip({0, 0, 1}, {0, 0, 0});

  // The middle of the right edge: half the view is 5 units high, so x is 5 * 1920 / 1080, about
  // 8.89.
  const Ray ray = Camera::main()->ScreenPointToRay({1920, 540, 0});
  const auto enter = strip.Raycast(ray);
  ASSERT_TRUE(enter);
  const Vector3 hit = ray.GetPoint(*enter);
  EXPECT_NEAR(hit.x, 5 * camera->aspect(), 1e-4f);
  EXPECT_NEAR(hit.y, 0, 1e-4f);
  EXPECT_NEAR(hit.z, 0, 1e-4f);
}

}  // namespace
}  // namespace engine::testing
