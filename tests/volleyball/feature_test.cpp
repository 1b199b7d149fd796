// The shell's static helpers beyond the delayed call: the shuffle, the stop of named delayed
// calls, the small movements and the walks over an object's tree.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/callback.h"
#include "engine/objects/game_object.h"
#include "engine/objects/sprite_renderer.h"
#include "tests/volleyball/court_fixture.h"
#include "volleyball/shell/feature.h"

namespace volleyball::tests {
namespace {

class FeatureTest : public CourtTest {
 protected:
  // A first frame, so a movement's first step, inside its start, has a frame time.
  void SetUp() override { Tick(); }
  static engine::Transform& Thing(const std::string& name, engine::Vector3 at) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->transform().set_position(at);
    return object->transform();
  }
  engine::Callback<void()> Note(std::string what) {
    return engine::Callback<void()>::FromLambda([this, what] { notes_.push_back(what); });
  }
  std::vector<std::string> notes_;
};

// Every order comes out of the shuffle in time, each a permutation of the list.
TEST_F(FeatureTest, TheShuffleMixesTheListInPlaceIntoEveryOrder) {
  std::vector<std::vector<int>> seen;
  for (int round = 0; round < 200; ++round) {
    std::vector<int> list = {1, 2, 3};
    Feature::Shuffle(list);
    std::vector<int> sorted = list;
    std::sort(sorted.begin(), sorted.end());
    ASSERT_EQ(sorted, (std::vector<int>{1, 2, 3}));
    if (std::find(seen.begin(), seen.end(), list) == seen.end())
      seen.push_back(list);
  }
  EXPECT_EQ(seen.size(), 6u);
  std::vector<int> empty, one = {7};
  Feature::Shuffle(empty);
  Feature::Shuffle(one);
  EXPECT_EQ(one, (std::vector<int>{7}));
}

TEST_F(FeatureTest, StoppingTheNamedInvokesLeavesTheDelayedCallsToRun) {
  Feature::Invoke(0.5f, Note("called"));
  Feature::StopAllInvokes();
  Tick(5);
  EXPECT_EQ(notes_, (std::vector<std::string>{"called"}));
}

// A move towards a point goes at most speed x dt a frame and lands on it; its action follows.
// Towards a local point the same with the local position; a move whose object goes ends with
// no action.
TEST_F(FeatureTest, AMoveTowardsAPointLandsOnItAndThenRunsItsAction) {
  engine::Transform& parent = Thing("Parent", {10, 0, 0});
  engine::Transform& boat = Thing("Boat", {0, 0, 0});
  Feature::MoveTowardsTo(&boat, {3, 4, 0}, 20, Note("world"));
  EXPECT_EQ(boat.position(), (engine::Vector3{1.2f, 1.6f, 0})) << "2 units of the 5";
  EXPECT_TRUE(notes_.empty());
  Tick(2);
  EXPECT_EQ(boat.position(), (engine::Vector3{3, 4, 0}));
  EXPECT_TRUE(notes_.empty()) << "the frame after it lands";
  Tick();
  EXPECT_EQ(notes_, (std::vector<std::string>{"world"}));

  boat.SetParent(&parent, false);
  boat.localPosition = {0, 0, 0};
  const engine::RoutineHandle local =
      Feature::LocalyMoveTowardsTo(&boat, {0, 1, 0}, 5, Note("local"));
  Tick(3);
  EXPECT_EQ(boat.localPosition, (engine::Vector3{0, 1, 0}));
  EXPECT_EQ(boat.position(), (engine::Vector3{10, 1, 0}));
  EXPECT_EQ(notes_.back(), "local");

  Feature::MoveTowardsTo(&boat, {-50, 0, 0}, 1, Note("gone"));
  engine::Destroy(&boat.gameObject());
  Tick(3);
  EXPECT_NE(notes_.back(), "gone");
  EXPECT_EQ(local.status(), engine::RoutineStatus::Finished);
}

// The ease covers speed x dt of the way each frame and stops once the squared distance is at
// most delta; an empty action is no action.
TEST_F(FeatureTest, AnEaseStopsWithinItsSquaredDistance) {
  engine::Transform& cloud = Thing("Cloud", {8, 0, 0});
  const engine::RoutineHandle ease = Feature::LerpTo(&cloud, {0, 0, 0}, 5, 1, Note("eased"));
  EXPECT_EQ(cloud.position().x, 4) << "half the way at 5 x 0.1";
  Tick();
  EXPECT_EQ(cloud.position().x, 2);
  Tick();
  EXPECT_EQ(cloud.position().x, 1) << "1 squared is within delta 1";
  Tick();
  EXPECT_EQ(cloud.position().x, 1);
  EXPECT_EQ(notes_, (std::vector<std::string>{"eased"}));
  EXPECT_EQ(ease.status(), engine::RoutineStatus::Finished);
  Feature::LerpTo(&cloud, {0, 0, 0}, 5, 0.01f, {});
  Tick(10);
  EXPECT_LT(cloud.position().x, 0.1f);
}

TEST_F(FeatureTest, ATurnGoesAtMostItsSpeedInDegreesAFrame) {
  engine::Transform& flag = Thing("Flag", {0, 0, 0});
  const engine::RoutineHandle turn = Feature::Normolize(&flag, {0, 0, 90}, 300);
  EXPECT_NEAR(flag.localEulerAngles.z, 30, 1e-3);
  Tick();
  EXPECT_NEAR(flag.localEulerAngles.z, 60, 1e-3);
  Tick();
  EXPECT_NEAR(flag.localEulerAngles.z, 90, 1e-3);
  Tick();
  EXPECT_EQ(turn.status(), engine::RoutineStatus::Finished);
}

// Facing a point in the plane: its side faces it, the turn about z alone; a point to its right
// also mirrors it in x (and flattens its depth scale).
TEST_F(FeatureTest, LookingAtAPointTurnsTheSideToItAndMirrorsForThePointsToTheRight) {
  struct Case {
    engine::Vector3 target;
    float turn;
    engine::Vector3 scale;
  };
  const Case cases[] = {
      {{-5, 0, 0}, 0, {1, 1, 1}},
      {{-5, -5, 0}, 45, {1, 1, 1}},
      {{5, 5, 0}, 45, {-1, 1, 0}},
      {{5, 0, 0}, 0, {-1, 1, 0}},
  };
  for (const Case& c : cases) {
    engine::Transform& fish = Thing("Fish", {0, 0, 0});
    Feature::LookAt2D(fish, c.target);
    EXPECT_NEAR(std::fmod(fish.worldRotationZ() + 360, 360), c.turn, 1e-3) << c.target.x;
    EXPECT_EQ(fish.localScale, c.scale) << c.target.x;
    EXPECT_EQ(fish.localEulerAngles.x, 0);
    EXPECT_EQ(fish.localEulerAngles.y, 0);
    engine::DestroyImmediate(&fish.gameObject());
  }
}

// The colour reaches the object's sprite and every descendant's, depth first, through the walk.
TEST_F(FeatureTest, TheTreeWalkVisitsDepthFirstAndTheColourReachesEverySprite) {
  engine::Transform& root = Thing("Root", {0, 0, 0});
  engine::Transform& a = Thing("A", {0, 0, 0});
  engine::Transform& a1 = Thing("A1", {0, 0, 0});
  engine::Transform& b = Thing("B", {0, 0, 0});
  a.SetParent(&root);
  a1.SetParent(&a);
  b.SetParent(&root);
  std::vector<std::string> visits;
  Feature::RecursivelyAction(
      root, [&](engine::Transform& t) { visits.push_back(t.gameObject().name()); });
  EXPECT_EQ(visits, (std::vector<std::string>{"Root", "A", "A1", "B"}));

  auto* top = root.gameObject().AddComponent<engine::SpriteRenderer>();
  auto* deep = a1.gameObject().AddComponent<engine::SpriteRenderer>();
  Feature::RecursiveColorSet(root, {0.5f, 0, 0, 1});
  EXPECT_EQ(top->color, (engine::Color{0.5f, 0, 0, 1}));
  EXPECT_EQ(deep->color, (engine::Color{0.5f, 0, 0, 1}));
}

}  // namespace
}  // namespace volleyball::tests
