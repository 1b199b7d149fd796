// A box collider keeps a bound around itself so that points far from it are turned away without
// the exact test. These cases check that the answers stay the exact test's own wherever the
// bound could be stale or too tight: placements that change under it, and points on the edge.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "engine/objects/clone.h"
#include "engine/objects/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/mouse_events.h"
#include "engine/physics/physics2d.h"
#include "tests/engine/physics/physics_fixture.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ColliderBoundTest : public PhysicsTest {};

// The exact test written out: the point placed in the box's space, compared with its sides.
bool ExactlyHolds(const BoxCollider2D& box, Vector2 point) {
  const Vector3 scale = box.transform().lossyScale();
  // A box with no width or height in the world cannot be mapped back into its own space, so it
  // holds no point at all.
  if (scale.x == 0 || scale.y == 0)
    return false;
  const Vector3 local = box.transform().InverseTransformPoint({point.x, point.y, 0});
  const Vector2 size = box.size, offset = box.offset;
  // A negative size spans the same box as a positive one. For size {2, 0.5} and offset {0.25,
  // -0.1} the half is {1, 0.25}, so x runs from -0.75 to 1.25 and y from -0.35 to 0.15.
  const Vector2 half{std::abs(size.x) / 2, std::abs(size.y) / 2};
  // Asks whether the point is outside and negates that, with strict comparisons, so a point
  // exactly on a side is held. A local coordinate that is NaN fails both of its comparisons and so
  // never counts as outside; turning this into a test for inside would change that answer.
  return !(local.x < offset.x - half.x || local.x > offset.x + half.x ||
           local.y < offset.y - half.y || local.y > offset.y + half.y);
}

// One placement of a box under a parent. Position, scale and turn are local to the parent, turns
// are degrees about z, and the printed name is what a failing case shows.
struct EdgeCase {
  std::string name;
  Vector3 parent_position, parent_scale;
  float parent_turn;
  Vector3 position, scale;
  float turn;
  Vector2 size, offset;
  friend std::ostream& operator<<(std::ostream& os, const EdgeCase& c) { return os << c.name; }
};

// The fixture already derives from the gtest test class, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in that base a second time.
class BoundEdgeTest : public ColliderBoundTest, public ::testing::WithParamInterface<EdgeCase> {};

// Points on each side and corner of the box, and a few float steps either way of each, are
// answered as the exact test answers them, however often they are asked at a placement.
TEST_P(BoundEdgeTest, PointsOnTheEdgeGetTheExactAnswer) {
  const EdgeCase& c = GetParam();
  GameObject* parent = GameObject::Create("Parent");
  parent->transform().localPosition = c.parent_position;
  parent->transform().localScale = c.parent_scale;
  parent->transform().localEulerAngles.z = c.parent_turn;
  BoxCollider2D* box = MakeBox2D("Box", {0, 0}, c.size);
  box->transform().SetParent(&parent->transform(), false);
  box->transform().localPosition = c.position;
  box->transform().localScale = c.scale;
  box->transform().localEulerAngles.z = c.turn;
  box->offset = c.offset;

  const Vector2 half{std::abs(c.size.x) / 2, std::abs(c.size.y) / 2};
  const Vector2 lo = c.offset - half, hi = c.offset + half;
  std::vector<Vector2> points;
  // t runs along each side: 0 and 1 give the corners, each reached from both of its sides, and the
  // other two give points between them. On a 1 by 1 box without offset, t = 0.3 on the left side
  // is {-0.5, -0.2}.
  for (float t : {0.0f, 0.3f, 0.5f, 1.0f}) {
    for (Vector2 local :
         {Vector2{lo.x, lo.y + t * (hi.y - lo.y)}, Vector2{hi.x, lo.y + t * (hi.y - lo.y)},
          Vector2{lo.x + t * (hi.x - lo.x), lo.y}, Vector2{lo.x + t * (hi.x - lo.x), hi.y}}) {
      const Vector3 world = box->transform().TransformPoint({local.x, local.y, 0});
      // Mapping to the world rounds, so the point may land on either side of the true edge. The 7
      // by 7 neighbours, up to three representable floats away on each axis, cover both. The step
      // grows with the coordinate: near x = 1000 it is about 0.00006.
      for (int dx = -3; dx <= 3; ++dx) {
        for (int dy = -3; dy <= 3; ++dy) {
          Vector2 p{world.x, world.y};
          for (int i = 0; i < std::abs(dx); ++i)
            p.x = std::nextafter(p.x, dx > 0 ? INFINITY : -INFINITY);
          for (int i = 0; i < std::abs(dy); ++i)
            p.y = std::nextafter(p.y, dy > 0 ? INFINITY : -INFINITY);
          points.push_back(p);
        }
      }
    }
  }
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Values that strain the arithmetic: 3e38 lies just below the largest float, about 3.4e38, so
  // scaling it can overflow, and NaN makes each ordered comparison false.
  for (Vector2 far : {Vector2{1e30f, 0}, Vector2{0, -1e30f}, Vector2{inf, 0}, Vector2{0, -inf},
                      Vector2{nan, 0}, Vector2{nan, nan}, Vector2{3e38f, 3e38f}})
    points.push_back(far);

  int inside = 0;
  // The same points are asked in three rounds at one unchanged placement, so later answers can
  // come from a bound that earlier questions left behind. Only the first round counts the points
  // inside.
  for (int round = 0; round < 3; ++round) {
    for (Vector2 p : points) {
      const bool expected = ExactlyHolds(*box, p);
      inside += round == 0 && expected;
      ASSERT_EQ(box->OverlapPoint(p), expected)
          << "round " << round << " at (" << p.x << ", " << p.y << ")";
      // The box is the only collider made here, so a search through the physics world must find it
      // exactly when the box itself holds the point.
      ASSERT_EQ(Physics2D::OverlapPoint(p) == box, expected);
    }
  }
  // The flattened case has an x scale of 0 and holds nothing, so it is left out of this check.
  if (c.scale.x != 0) {
    EXPECT_GT(inside, 0) << "the edge points are not all outside";
  }
}

const Vector3 kOne{1, 1, 1};

// The cases strain a bound in different ways. "Tiny" multiplies its scales down to a box about
// 1e-9 wide, "FarFromTheOrigin" leaves few float steps across a box 0.01 wide, and the mirrored
// one shears the box, as the parent stretches unevenly along axes turned against the box's own.
INSTANTIATE_TEST_SUITE_P(
    Cases, BoundEdgeTest,
    ::testing::Values(
        EdgeCase{"Plain", {}, kOne, 0, {2, 1, 0}, kOne, 0, {1, 1}, {}},
        EdgeCase{"Turned", {}, kOne, 0, {-3, 2, 0}, kOne, 30, {2, 0.5f}, {0.25f, -0.1f}},
        EdgeCase{"ScaledAndTurned", {}, kOne, 0, {0.1f, 0.2f, 0}, {3, 0.5f, 1}, 107, {1, 1}, {}},
        EdgeCase{"MirroredUnderAStretchedTurnedParent",
                 {4, -1, 3},
                 {2, 0.25f, 1},
                 45,
                 {0.3f, 0.7f, 0},
                 {-1.5f, 1, 1},
                 -20,
                 {0.7f, 1.3f},
                 {0.1f, 0}},
        EdgeCase{"FarFromTheOrigin",
                 {1000, -750, 0},
                 kOne,
                 0,
                 {0.5f, 0.25f, 0},
                 kOne,
                 3,
                 {0.01f, 0.02f},
                 {}},
        EdgeCase{"Tiny",
                 {},
                 {1e-3f, 1e-3f, 1},
                 0,
                 {1e-4f, 0, 0},
                 {1e-3f, 2e-3f, 1},
                 60,
                 {1e-3f, 1e-3f},
                 {}},
        EdgeCase{"Flattened", {}, kOne, 0, {}, {0, 1, 1}, 0, {1, 1}, {}},
        EdgeCase{"VeryUneven", {}, {1e4f, 1e-4f, 1}, 10, {}, kOne, 80, {1, 1}, {}}));

// One point asked after each change of what decides the answer: the bound kept from before
// must not answer for the new placement.
TEST_F(ColliderBoundTest, AnswerFollowsEveryChangeOfTheBox) {
  GameObject* parent = GameObject::Create("Walker");
  GameObject* other = GameObject::Create("Other");
  other->transform().localPosition = {3, 0, 0};
  BoxCollider2D* box = MakeBox2D("Box", {0, 0});
  box->transform().SetParent(&parent->transform(), false);
  const Vector2 point{3, 0};

  struct Step {
    std::string what;
    std::function<void()> change;
    bool hit;
  };
  // The steps build on each other, so their order matters. Size 7 has a half width of 3.5 and
  // reaches x = 3, and so does size 1 under a parent stretched by 7. Turned by 90 degrees, that
  // long side lies along y and the point is missed.
  const std::vector<Step> steps{
      {"at first", [] {}, false},
      {"parent walked over the point",
       [&] {
         parent->transform().localPosition = {3, 0, 0};
       },
       true},
      {"parent walked away",
       [&] {
         parent->transform().localPosition = {0, 0, 0};
       },
       false},
      {"grown to reach it",
       [&] {
         box->size = {7, 1};
       },
       true},
      {"shrunk",
       [&] {
         box->size = {1, 1};
       },
       false},
      {"offset over it",
       [&] {
         box->offset = {3, 0};
       },
       true},
      {"offset back",
       [&] {
         box->offset = {0, 0};
       },
       false},
      {"parent stretched",
       [&] {
         parent->transform().localScale = {7, 1, 1};
       },
       true},
      {"parent turned", [&] { parent->transform().localEulerAngles.z = 90; }, false},
      {"parent turned back", [&] { parent->transform().localEulerAngles.z = 0; }, true},
      {"flattened",
       [&] {
         box->transform().localScale = {1, 0, 1};
       },
       false},
      {"unflattened",
       [&] {
         box->transform().localScale = {1, 1, 1};
       },
       true},
      {"switched off", [&] { box->set_enabled(false); }, false},
      {"switched on", [&] { box->set_enabled(true); }, true},
      {"moved to another parent",
       [&] {
         parent->transform().localScale = {1, 1, 1};
         // Passing false keeps the local placement, so the box, at local x = 0, lands at the new
         // parent's x = 3 and meets the point through that parent alone.
         box->transform().SetParent(&other->transform(), false);
       },
       true},
      {"that parent walked away",
       [&] {
         other->transform().localPosition = {9, 0, 0};
       },
       false},
  };
  for (const Step& step : steps) {
    step.change();
    // The first ask follows the change directly and must not use what was kept before it; the next
    // two may use what the first one left.
    for (int ask = 0; ask < 3; ++ask) {
      EXPECT_EQ(Physics2D::OverlapPoint(point) == box, step.hit) << step.what << ", ask " << ask;
      // The box itself answers whether or not it is switched on.
      EXPECT_EQ(box->OverlapPoint(point), step.hit || !box->enabled())
          << step.what << ", ask " << ask;
    }
  }
}

TEST_F(ColliderBoundTest, CopyOfABoxAnswersForItsOwnPlace) {
  BoxCollider2D* box = MakeBox2D("Piece", {0, 0});
  // Asked before the copy is made, so that whatever the box keeps from answering already exists
  // when it is cloned. Answers for {0, 0} carried over to the copy would show below.
  EXPECT_TRUE(box->OverlapPoint({0, 0}));
  EXPECT_TRUE(box->OverlapPoint({0, 0}));
  GameObject* copy = Instantiate(box->gameObject());
  copy->transform().localPosition = {5, 0, 0};
  auto* copied = copy->GetComponent<BoxCollider2D>();
  for (int ask = 0; ask < 3; ++ask) {
    EXPECT_FALSE(copied->OverlapPoint({0, 0}));
    EXPECT_TRUE(copied->OverlapPoint({5, 0}));
  }
}

// Notes the mouse entering and leaving one object.
class Hover : public Component, public IMouseHandler {
 public:
  explicit Hover(Journal* journal) : journal_(journal) {}
  void OnMouseEnter() override { journal_->push_back("Enter"); }
  void OnMouseExit() override { journal_->push_back("Exit"); }

 private:
  Journal* journal_;
};

// The mouse rests while the world moves under it: a figure walking in, its camera moving.
TEST_F(ColliderBoundTest, RestingMouseMeetsWhatWalksUnderItAndLeavesWhenTheCameraMoves) {
  GameObject* walker = GameObject::Create("Walker");
  walker->transform().localPosition = {-4, 0, 0};
  BoxCollider2D* body = MakeBox2D("Body", {0, 0});
  body->transform().SetParent(&walker->transform(), false);
  body->gameObject().AddComponent<Hover>(&journal_);
  // The pointer is placed once and not moved again; each event after this comes from the walker,
  // the camera or the box changing.
  engine_.input().PointerMove(Input::kMousePointer, ScreenOf({0, 0}));

  std::vector<std::string> frames;
  for (int step = 0; step <= 4; ++step) {
    walker->transform().localPosition.x = static_cast<float>(step - 4);  // x = 0 at the last
    Tick();
    // The step number in front of each event shows the frame it came in, so an early Enter would
    // be told from the expected one at x = 0.
    for (const std::string& e : Take())
      frames.push_back(std::to_string(step) + "." + e);
  }
  EXPECT_THAT(frames, ElementsAre("4.Enter"));

  camera_->transform().localPosition = {3, 0, -10};
  Tick();
  EXPECT_THAT(Take(), ElementsAre("Exit")) << "the pointer now shows x = 3";
  walker->transform().localPosition = {3, 0, 0};
  Tick();
  EXPECT_THAT(Take(), ElementsAre("Enter"));
  Tick(2);
  EXPECT_THAT(Take(), IsEmpty()) << "resting over it";
  // With the walker at x = 3 the box now spans 3.4 to 3.6, so it leaves the pointer although
  // neither its object nor the pointer moved.
  body->size = {0.2f, 0.2f};
  body->offset = {0.5f, 0};
  Tick();
  EXPECT_THAT(Take(), ElementsAre("Exit"));
}

}  // namespace
}  // namespace engine::testing
