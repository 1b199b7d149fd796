/*
 * Casts rays at 3D boxes, mostly from the main camera through a chosen point of the z 0 plane, as
 * a pointer would. Each test builds its boxes with the fixture's MakeBox, casts, then changes
 * state, layer or distance and casts again. A table covers boxes that are shifted, scaled, turned
 * or flattened.
 */
#include "engine/physics/physics.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/camera.h"
#include "engine/objects/game_object.h"
#include "engine/physics/collider.h"
#include "tests/engine/physics/physics_fixture.h"

namespace engine::testing {
namespace {

class Physics3DTest : public PhysicsTest {
 protected:
  // The main camera's ray through the screen pixel that shows (x, y).
  Ray PointerRay(float x, float y) const {
    // Going from world to screen and back lets tests name a target in world units. The camera is
    // orthographic and not turned, so the ray runs along z and keeps the same x and y at any
    // depth.
    const Vector2 screen = ScreenOf({x, y});
    return camera_->ScreenPointToRay({screen.x, screen.y, 0});
  }
};

TEST_F(Physics3DTest, CameraRayMeetsTheNearestBoxWithItsTagAndName) {
  BoxCollider* back = MakeBox("Road", {2, 1, 5}, {4, 4, 1});
  back->gameObject().tag = "road";
  BoxCollider* front = MakeBox("quit", {2, 1, 0});
  front->gameObject().tag = "buttonMenu";

  RaycastHit hit = Physics::Raycast(PointerRay(2, 1), 500);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider.get(), front);
  EXPECT_EQ(hit.collider->gameObject().tag, "buttonMenu");
  EXPECT_EQ(hit.collider->gameObject().name(), "quit");
  EXPECT_EQ(hit.transform(), &front->transform());
  // From the near plane at z -9.7 to the box's face at z -0.5.
  EXPECT_NEAR(hit.distance, 9.2f, 1e-4f);
  EXPECT_NEAR(hit.point.z, -0.5f, 1e-4f);

  // With the front box off, the same ray goes on to the road behind it; hiding that object as well
  // leaves nothing to meet.
  front->set_enabled(false);
  EXPECT_EQ(Physics::Raycast(PointerRay(2, 1), 500).collider.get(), back);
  back->gameObject().SetActive(false);
  EXPECT_FALSE(Physics::Raycast(PointerRay(2, 1), 500));
}

// The face is 9.2 from the ray's start, so a limit of 9.1 falls short and 9.3 reaches it. In the
// mask, layer 4 is bit 4.
TEST_F(Physics3DTest, DistanceLimitAndLayersBoundTheRay) {
  BoxCollider* box = MakeBox("Car", {0, 0, 0});
  EXPECT_FALSE(Physics::Raycast(PointerRay(0, 0), 9.1f));
  EXPECT_TRUE(Physics::Raycast(PointerRay(0, 0), 9.3f));
  EXPECT_FALSE(Physics::Raycast(PointerRay(3, 0), 500)) << "beside it";

  box->gameObject().layer = 4;
  EXPECT_FALSE(Physics::Raycast(PointerRay(0, 0), 500, 1 << 3));
  EXPECT_TRUE(Physics::Raycast(PointerRay(0, 0), 500, 1 << 4));
}

// One row of the table. The object stays at the origin, so center alone shifts the box, in the
// object's own space.
struct PlacedBox3D {
  std::string name;
  Vector3 center, size, scale;
  float rotation;  // about z, degrees
  float x, y;      // where the ray from the camera passes
  bool met;
  friend std::ostream& operator<<(std::ostream& os, const PlacedBox3D& c) { return os << c.name; }
};

class PlacedBox3DTest : public Physics3DTest, public ::testing::WithParamInterface<PlacedBox3D> {};

TEST_P(PlacedBox3DTest, RayMeetsTheBoxWhereItStandsInTheWorld) {
  const PlacedBox3D& c = GetParam();
  BoxCollider* box = MakeBox("Box", {0, 0, 0}, c.size);
  box->center = c.center;
  box->transform().localScale = c.scale;
  box->transform().localEulerAngles.z = c.rotation;
  EXPECT_EQ(static_cast<bool>(Physics::Raycast(PointerRay(c.x, c.y), 500)), c.met);
}

// A center of 3 and half a side of 0.5 reach x 3.5, so 3.4 is met. A height of 1 scaled by 6
// reaches 3, so 2.9 is met. The turned square has its corner at 1.41 on the x axis, past 1.35, but
// its face is 1 along the diagonal, short of the 1.34 of (0.95, 0.95). A box with no depth is
// missed even through its middle.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlacedBox3DTest,
    ::testing::Values(PlacedBox3D{"Centre", {}, {1, 1, 1}, {1, 1, 1}, 0, 0, 0, true},
                      PlacedBox3D{"Offset", {3, 0, 0}, {1, 1, 1}, {1, 1, 1}, 0, 3.4f, 0, true},
                      PlacedBox3D{
                          "OffsetMissesTheMiddle", {3, 0, 0}, {1, 1, 1}, {1, 1, 1}, 0, 0, 0, false},
                      PlacedBox3D{"Scaled", {}, {1, 1, 1}, {1, 6, 1}, 0, 0, 2.9f, true},
                      PlacedBox3D{"TurnedCorner", {}, {2, 2, 1}, {1, 1, 1}, 45, 1.35f, 0, true},
                      PlacedBox3D{"TurnedAway", {}, {2, 2, 1}, {1, 1, 1}, 45, 0.95f, 0.95f, false},
                      PlacedBox3D{"Flattened", {}, {1, 1, 1}, {1, 1, 0}, 0, 0, 0, false}));

TEST_F(Physics3DTest, TriggersAreMetAndARayStartingInsideMeetsAtOnce) {
  BoxCollider* lane = MakeBox("Lane", {0, 0, 0}, {2, 2, 2});
  lane->isTrigger = true;
  // The ray starts at the centre of the box, so the distance is 0 and not the 1 to the face it
  // leaves by.
  RaycastHit hit = Physics::Raycast(Ray{{0, 0, 0}, {0, 0, 1}}, 500);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider.get(), lane);
  EXPECT_EQ(hit.distance, 0);
}

TEST_F(Physics3DTest, HitOfADestroyedColliderReadsAsNothing) {
  BoxCollider* box = MakeBox("yes", {0, 0, 0});
  RaycastHit hit = Physics::Raycast(PointerRay(0, 0), 500);
  ASSERT_TRUE(hit);
  // Only the collider goes, not its object, and still the hit gives no transform.
  Destroy(box);
  Tick();
  EXPECT_FALSE(hit);
  EXPECT_EQ(hit.transform(), nullptr);
  EXPECT_FALSE(Physics::Raycast(PointerRay(0, 0), 500));
}

}  // namespace
}  // namespace engine::testing
