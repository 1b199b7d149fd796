/*
 * Runs point and ray queries against 2D boxes and compares the collider that comes back. Tests
 * place boxes with the fixture's MakeBox2D, change their state directly and query again, so each
 * answer has to follow the current state. One parameterised test repeats a single check over a
 * table of placements, while the others cover enabling, order of creation, layers, distance and
 * destruction.
 */
#include "engine/physics/physics2d.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/objects/game_object.h"
#include "engine/physics/collider2d.h"
#include "tests/engine/physics/physics_fixture.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Physics2DTest : public PhysicsTest {};

// Keeps the order given, so a matcher can check the order of results and a failure prints names
// instead of pointers.
std::vector<std::string> Names(const std::vector<Collider2D*>& colliders) {
  std::vector<std::string> names;
  for (const Collider2D* c : colliders)
    names.push_back(c->name());
  return names;
}

TEST_F(Physics2DTest, PointTestFindsOnlyEnabledCollidersOnActiveObjects) {
  GameObject* parent = GameObject::Create("Shelf");
  BoxCollider2D* box = MakeBox2D("Piece", {0, 0}, {2, 2});
  box->transform().SetParent(&parent->transform());
  // A size of 2 reaches from -1 to 1 on both axes, so 0.9 is inside and 1.1 is out.
  EXPECT_EQ(Physics2D::OverlapPoint({0.9f, -0.9f}), box);
  EXPECT_EQ(Physics2D::OverlapPoint({1.1f, 0}), nullptr);

  box->set_enabled(false);
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr) << "switched off";
  box->set_enabled(true);
  // The box itself stays enabled here; hiding its parent is enough to take it out of the query.
  parent->SetActive(false);
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr) << "parent hidden";
  parent->SetActive(true);
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), box) << "back on";
}

// One row of the table: how the box is shaped and placed, a world point, and whether the box
// should hold it. The offset is in the object's own space, so scale applies to it too.
struct PlacedBox {
  std::string name;
  Vector2 size, offset;
  Vector3 position, scale;
  float rotation;  // about z, degrees
  Vector2 point;
  bool inside;
  friend std::ostream& operator<<(std::ostream& os, const PlacedBox& c) { return os << c.name; }
};

class PlacedBoxTest : public Physics2DTest, public ::testing::WithParamInterface<PlacedBox> {};

// Asks the collider itself and then the whole world. The box is the only one made, so both answers
// must agree with the row.
TEST_P(PlacedBoxTest, HoldsThePointsOfItsBoxInTheWorld) {
  const PlacedBox& c = GetParam();
  BoxCollider2D* box = MakeBox2D("Box", {c.position.x, c.position.y}, c.size);
  box->offset = c.offset;
  box->transform().localScale = c.scale;
  box->transform().localEulerAngles.z = c.rotation;
  EXPECT_EQ(box->OverlapPoint(c.point), c.inside);
  EXPECT_EQ(Physics2D::OverlapPoint(c.point) == box, c.inside);
}

// Half a side of 1 from x 3 ends at 3.5, and the edge counts as inside. A scale of -2 carries an
// offset of 1 to x -2. Turned by 45 degrees, a box of side 2 reaches 1.41 along the axes but only
// 1 along the diagonals: (0, 1.4) is in, while (0.95, 0.95), 1.34 from the centre, is out. Without
// the turn both answers would be reversed. A box with no width holds not even its centre.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlacedBoxTest,
    ::testing::Values(
        PlacedBox{"Centre", {1, 1}, {}, {3, 4, 0}, {1, 1, 1}, 0, {3, 4}, true},
        PlacedBox{"OnTheEdge", {1, 1}, {}, {3, 4, 0}, {1, 1, 1}, 0, {3.5f, 4}, true},
        PlacedBox{"JustOutside", {1, 1}, {}, {3, 4, 0}, {1, 1, 1}, 0, {3.51f, 4}, false},
        PlacedBox{"Offset", {1, 1}, {2, 0}, {0, 0, 0}, {1, 1, 1}, 0, {2.4f, 0}, true},
        PlacedBox{"OffsetLeavesTheCentre", {1, 1}, {2, 0}, {0, 0, 0}, {1, 1, 1}, 0, {0, 0}, false},
        PlacedBox{"Scaled", {1, 1}, {}, {0, 0, 0}, {4, 1, 1}, 0, {1.9f, 0}, true},
        PlacedBox{"MirroredScale", {1, 1}, {1, 0}, {0, 0, 0}, {-2, 1, 1}, 0, {-2, 0}, true},
        PlacedBox{"TurnedCorner", {2, 2}, {}, {0, 0, 0}, {1, 1, 1}, 45, {0, 1.4f}, true},
        PlacedBox{"TurnedAway", {2, 2}, {}, {0, 0, 0}, {1, 1, 1}, 45, {0.95f, 0.95f}, false},
        PlacedBox{"DepthIgnored", {1, 1}, {}, {0, 0, 7}, {1, 1, 1}, 0, {0, 0}, true},
        PlacedBox{"Flattened", {1, 1}, {}, {0, 0, 0}, {0, 1, 1}, 0, {0, 0}, false}));

// All three boxes share a centre, so only the order of creation can decide between them.
TEST_F(Physics2DTest, TheColliderMadeLastIsFoundFirst) {
  BoxCollider2D* board = MakeBox2D("Board", {0, 0}, {10, 10});
  BoxCollider2D* target = MakeBox2D("Target", {0, 0}, {2, 2});
  BoxCollider2D* piece = MakeBox2D("Piece", {0, 0});
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), piece);
  EXPECT_THAT(Names(Physics2D::OverlapPointAll({0, 0})), ElementsAre("Piece", "Target", "Board"));

  // A piece being dragged has its collider off, so the release finds the target beneath.
  piece->set_enabled(false);
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), target);
  // Switching it on again does not change its place in the order.
  piece->set_enabled(true);
  // Had enabling moved a collider to the front, the target would now hide the piece.
  target->set_enabled(false);
  target->set_enabled(true);
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), piece);
  // The board reaches 5 from the centre and the target only 1, so the board alone covers this
  // point.
  EXPECT_EQ(Physics2D::OverlapPoint({4, 4}), board);
}

TEST_F(Physics2DTest, ZeroLengthRayIsAPointTestOnTheMaskedLayers) {
  BoxCollider2D* sand = MakeBox2D("Sand", {0, 0}, {4, 4});
  sand->gameObject().layer = 8;
  BoxCollider2D* shell = MakeBox2D("Shell", {0, 0});
  shell->gameObject().layer = 9;

  // The shell also covers this point and was made later, so only the mask lets the sand be found.
  RaycastHit2D hit = Physics2D::Raycast({0.2f, 0.3f}, {0, 0}, 20, 1 << 8);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider.get(), sand);
  EXPECT_EQ(hit.transform(), &sand->transform());
  EXPECT_EQ(hit.point, (Vector2{0.2f, 0.3f}));
  EXPECT_EQ(hit.distance, 0);
  // With no mask given both boxes qualify, and the one made last wins.
  EXPECT_EQ(Physics2D::Raycast({0.2f, 0.3f}, {0, 0}).collider.get(), shell) << "every layer";
  EXPECT_FALSE(Physics2D::Raycast({3, 3}, {0, 0}, 20, 1 << 8)) << "beside the box";
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, 0}, 20, 1 << 10)) << "no layer of the mask";
}

TEST_F(Physics2DTest, RayAlongADirectionMeetsTheNearestBoxWithinItsDistance) {
  MakeBox2D("Far", {6, 0});
  BoxCollider2D* near = MakeBox2D("Near", {3, 0});

  // The direction has length 2, yet the distance is in world units: the near face is at 3 - 0.5 =
  // 2.5, not 1.25 direction lengths.
  RaycastHit2D hit = Physics2D::Raycast({0, 0}, {2, 0});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider.get(), near);
  EXPECT_FLOAT_EQ(hit.distance, 2.5f);
  EXPECT_FLOAT_EQ(hit.point.x, 2.5f);
  // A limit of 2.4 stops just short of the face at 2.5, and the ray after it points away from both
  // boxes.
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 2.4f));
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {-1, 0}));
  EXPECT_EQ(Physics2D::Raycast({3, 0}, {1, 0}).distance, 0) << "starting inside";
}

TEST_F(Physics2DTest, HitOfADestroyedColliderReadsAsNothing) {
  BoxCollider2D* box = MakeBox2D("Coin", {0, 0});
  RaycastHit2D hit = Physics2D::Raycast({0, 0}, {0, 0});
  ASSERT_TRUE(hit);
  // The hit was true before this, so its later change comes from the destruction, which is looked
  // at only after a tick.
  Destroy(&box->gameObject());
  Tick();
  EXPECT_FALSE(hit);
  EXPECT_EQ(hit.transform(), nullptr);
  EXPECT_THAT(Physics2D::OverlapPointAll({0, 0}), IsEmpty());
}

}  // namespace
}  // namespace engine::testing
