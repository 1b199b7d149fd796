/*
 * Checks the movement routines of StaticParams by running them as coroutines and counting frames
 * until they end. A helper object hosts every routine, while the moved and target objects are made
 * separately, so either can go without taking the host along. A routine's first step runs inside
 * the start call itself, so a routine of n steps is over after n - 1 ticks. The last test covers
 * the random order and its dependence on the seed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/math/random.h"
#include "engine/objects/game_object.h"
#include "engine/time/time.h"
#include "story/toolkit/static_params.h"
#include "tests/story/story_fixture.h"

namespace Bomsel::StoryTests {
namespace {

using ::testing::UnorderedElementsAre;

class MotionTest : public StoryTest {
 protected:
  void SetUp() override {
    StoryTest::SetUp();
    runner_ = engine::GameObject::Create("Script")->AddComponent<engine::Component>();
    Tick();  // so the first step sees a frame's delta time
  }
  engine::Transform& Make(const char* name, engine::Vector3 at) {
    engine::Transform& t = engine::GameObject::Create(name)->transform();
    t.set_position(at);
    return t;
  }
  engine::RoutineHandle Run(engine::Routine routine) {
    return runner_->StartCoroutine(std::move(routine));
  }
  // Ticks until the routine is over; how many ticks that took (-1 if not within `limit`).
  int TicksToFinish(const engine::RoutineHandle& handle, int limit = 200) {
    // The check comes before the tick, so a routine that was already over when started gives 0.
    for (int ticks = 0; ticks <= limit; ++ticks) {
      if (!handle.running())
        return ticks;
      Tick();
    }
    return -1;
  }

 private:
  engine::Component* runner_ = nullptr;
};

TEST_F(MotionTest, AGlideFromItsTargetStepsOnceAndEndsInItsSecondStep) {
  engine::Transform& piece = Make("Piece", {2, 1, 0});
  engine::Transform& slot = Make("Slot", {2, 1, 0});
  // Step one runs within Run and leaves the glide running although the distance is 0; the single
  // tick is step two, which ends it.
  const auto glide = Run(StaticParams::MoveToCorrectPlace(&piece, &slot));
  EXPECT_TRUE(glide.running());
  EXPECT_EQ(TicksToFinish(glide), 1);
}

TEST_F(MotionTest, AConstantSpeedGlideArrivesExactlyAndFlattensTheDepth) {
  engine::Transform& piece = Make("Piece", {0, 0, 3});
  engine::Transform& slot = Make("Slot", {1, 0, 7});
  // 0.2 a step from the first step on: on the point after five steps, done in the sixth.
  const auto glide = Run(StaticParams::MoveToCorrectPlaceTowards(&piece, &slot, 2));
  EXPECT_EQ(piece.position(), (engine::Vector3{0.2f, 0, 0}));
  // Step one was taken in Run, ticks 1 to 4 bring x from 0.2 to 1, and tick 5 is the sixth step,
  // which finds it there.
  EXPECT_EQ(TicksToFinish(glide), 5);
  // Neither the piece's depth 3 nor the slot's 7 survives: z is 0 from the first step.
  EXPECT_EQ(piece.position(), (engine::Vector3{1, 0, 0}));
}

TEST_F(MotionTest, AnEasedGlideEndsOnceWithinFiveThousandths) {
  engine::Transform& piece = Make("Piece", {0, 0, 0});
  // Each step leaves 0.8 of the way: 0.8^24 = 0.0047 is the first distance within 0.005.
  const auto glide = Run(StaticParams::MoveToCorrectPlace(&piece, engine::Vector3{0, 1, 5}, 2));
  // After 23 steps 0.8^23 = 0.0059 is still too far; step 24 gets within range and step 25, which
  // is tick 24, ends the glide.
  EXPECT_EQ(TicksToFinish(glide), 24);
  EXPECT_NEAR(piece.position().y, 1, 0.005f);
  // The target's depth of 5 is ignored.
  EXPECT_EQ(piece.position().z, 0);
}

TEST_F(MotionTest, ScalesEndWithinAMillionthAndAScaleTowardsZeroEndsToo) {
  engine::Transform& grow = Make("Grow", {});
  grow.localScale = {0.5f, 0.5f, 0.5f};
  const auto growing = Run(StaticParams::Scale(&grow, engine::Vector3{1, 1, 1}, 8));
  // Above 0 rules out both -1, still running at the limit, and 0, over before any tick.
  EXPECT_GT(TicksToFinish(growing), 0);
  EXPECT_NEAR(grow.localScale.x, 1, 1e-6f);

  engine::Transform& shrink = Make("Shrink", {});
  const auto shrinking = Run(StaticParams::Scale(&shrink, engine::Vector3{0, 0, 0}));
  const int ticks = TicksToFinish(shrinking);
  EXPECT_GT(ticks, 0) << "ends although no multiple of its size is ever within a millionth of 0";
  EXPECT_LT(shrink.localScale.x, 1e-6f);
}

TEST_F(MotionTest, FollowingAnotherObjectsScaleNeverEnds) {
  engine::Transform& hat = Make("Hat", {});
  engine::Transform& model = Make("Model", {});
  model.localScale = {2, 2, 2};
  // Given a transform instead of a fixed scale, the routine keeps running even after the two sizes
  // agree.
  const auto follow = Run(StaticParams::Scale(&hat, &model));
  Tick(100);
  EXPECT_TRUE(follow.running());
  EXPECT_NEAR(hat.localScale.y, 2, 1e-4f);
}

TEST_F(MotionTest, ATurnEndsOnTheTargetsRotation) {
  engine::Transform& needle = Make("Needle", {});
  engine::Transform& mark = Make("Mark", {});
  mark.localEulerAngles = {0, 0, 90};
  const auto turn = Run(StaticParams::Rotate(&needle, &mark));
  EXPECT_GT(TicksToFinish(turn, 400), 0);
  EXPECT_NEAR(needle.localEulerAngles.z, 90, 0.5f);
}

TEST_F(MotionTest, NothingMovesWhileTheGameStandsStillAndAGoneObjectEndsTheRoutine) {
  engine::Time::setTimeScale(0);
  // This frame passes at time scale 0 before the glide starts, because its first step already runs
  // inside Run.
  Tick();
  engine::Transform& piece = Make("Piece", {0, 0, 0});
  engine::Transform& slot = Make("Slot", {4, 0, 0});
  const auto glide = Run(StaticParams::MoveToCorrectPlaceTowards(&piece, &slot, 2));
  Tick(10);
  EXPECT_EQ(piece.position(), (engine::Vector3{0, 0, 0}));
  EXPECT_TRUE(glide.running());

  // The host object lives on, so the glide has to end by itself once its target is gone.
  engine::Destroy(&slot.gameObject());
  Tick(2);
  EXPECT_FALSE(glide.running());
}

TEST_F(MotionTest, ARandomOrderHoldsEachNumberOnceAndRepeatsWithTheSeed) {
  EXPECT_TRUE(StaticParams::GenerateRandomMas(0).empty());
  EXPECT_THAT(StaticParams::GenerateRandomMas(4), UnorderedElementsAre(0, 1, 2, 3));
  engine::Random::InitState(7);
  const std::vector<int> first = StaticParams::GenerateRandomMas(10);
  // Seeding again restarts the sequence, so the second call must draw the same ten numbers.
  engine::Random::InitState(7);
  EXPECT_EQ(StaticParams::GenerateRandomMas(10), first);
  // Without this, a plain 0 to 9 would pass the repeat check too.
  EXPECT_FALSE(std::is_sorted(first.begin(), first.end())) << "seed 7 draws a shuffled order";
}

}  // namespace
}  // namespace Bomsel::StoryTests
