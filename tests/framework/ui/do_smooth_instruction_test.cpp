/*
 * Drives an instruction that moves a float or a Vector3 towards a target over a duration, and
 * checks what it reports frame by frame. The fixture starts a move as a coroutine on a Runner; the
 * recording callbacks append to floats, vectors and journal, which the tests then compare.
 * Starting a move takes its first step at once, using the length of the frame that last passed.
 * The tests therefore tick before they start a move, and a move of n steps needs n - 1 ticks more.
 * The last test calls MoveNext by hand, without a coroutine.
 */
#include "framework/ui/do_smooth_instruction.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "engine/objects/component.h"
#include "engine/objects/game_object.h"
#include "engine/time/time.h"
#include "tests/framework/services/framework_fixture.h"

namespace Kelvo {
namespace {

using engine::Vector3;
using ::testing::ElementsAre;

// Adds nothing to Component; it is there because a coroutine has to be started on a component, and
// stops with that component's object.
class Runner : public engine::Component {};

class DoSmoothInstructionTest : public ServiceTests::FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    runner_ = engine::GameObject::Create("Runner")->AddComponent<Runner>();
  }

  engine::Callback<void(float)> RecordFloat() {
    // The lambda keeps a pointer to the fixture, so a move holding this callback must not run once
    // the test object is gone.
    return engine::Callback<void(float)>::FromLambda([this](float v) { floats.push_back(v); });
  }
  engine::Callback<void(Vector3)> RecordVector() {
    return engine::Callback<void(Vector3)>::FromLambda([this](Vector3 v) { vectors.push_back(v); });
  }
  engine::Callback<void()> Note(std::string what) {
    // The label is captured by value because the callback runs after Note has returned.
    return engine::Callback<void()>::FromLambda([this, what] { journal.push_back(what); });
  }
  engine::RoutineHandle Start(const DoSmoothInstruction& move) {
    return runner_->StartCoroutine(move);
  }

  Runner* runner_ = nullptr;
  std::vector<float> floats;
  std::vector<Vector3> vectors;
  // Labels in the order their callbacks ran, so one list can show both that a move completed and
  // what came before it.
  std::vector<std::string> journal;
};

struct FloatMove {
  std::string name;
  float from, to, duration;
  std::vector<float> steps;  // the values reported, one a frame of 0.1 s
  // gtest prints a parameter through this operator, so a failure shows the move's name.
  friend std::ostream& operator<<(std::ostream& os, const FloatMove& m) { return os << m.name; }
};

class FloatMoveTest : public DoSmoothInstructionTest,
                      public ::testing::WithParamInterface<FloatMove> {};

TEST_P(FloatMoveTest, ReachesTheTargetExactlyAndCompletesOnThatStep) {
  const FloatMove& m = GetParam();
  Tick();  // the first step, inside the start, moves by the frame that has passed
  engine::RoutineHandle handle =
      Start(DoSmoothInstruction(m.from, m.to, m.duration, RecordFloat()).OnComplete(Note("done")));
  // Counting starts at 1 because Start has already taken step 1. The journal is checked before
  // each tick, so a completion on any step but the last fails here: with three steps it is checked
  // after steps 1 and 2.
  for (size_t i = 1; i < m.steps.size(); ++i) {
    EXPECT_TRUE(journal.empty()) << "completed early, before step " << i + 1;
    Tick();
  }
  // Stops the test on a wrong count, since the loop below indexes floats by the expected steps and
  // back() needs an element.
  ASSERT_EQ(floats.size(), m.steps.size());
  for (size_t i = 0; i < m.steps.size(); ++i)
    EXPECT_NEAR(floats[i], m.steps[i], 1e-5) << "step " << i + 1;
  // Compared exactly, unlike the steps above: adding up tenths leaves a rounding error, so the
  // final value has to be the target itself and not a sum that comes close.
  EXPECT_EQ(floats.back(), m.to) << "on the target, not past it";
  EXPECT_THAT(journal, ElementsAre("done"));
  EXPECT_FALSE(handle.running());

  Tick(3);
  EXPECT_EQ(floats.size(), m.steps.size()) << "no steps after the end";
}

INSTANTIATE_TEST_SUITE_P(
    Moves, FloatMoveTest,
    ::testing::Values(
        FloatMove{
            "TenEvenSteps", 0, 1, 1, {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1}},
        FloatMove{"UnevenLastStepLands", 0, 1, 0.25f, {0.4f, 0.8f, 1}},
        FloatMove{"Downwards", 5, 2, 0.3f, {4, 3, 2}}, FloatMove{"ZeroDurationJumps", 0, 1, 0, {1}},
        FloatMove{"NegativeDurationJumps", 3, -1, -1, {-1}},
        FloatMove{"AlreadyThere", 2, 2, 1, {2}}),
    [](const auto& info) { return info.param.name; });

// The distance is 5 (a 3-4-5 triangle) and the duration 0.5 s, so each 0.1 s frame covers 1 unit
// along the direction (0.6, 0.8, 0). Start takes one step and three ticks make four, which must
// not complete yet; the fourth tick lands on the target.
TEST_F(DoSmoothInstructionTest, VectorMovesAlongTheLineAtConstantSpeed) {
  Tick();
  Start(DoSmoothInstruction(Vector3{0, 0, 0}, Vector3{3, 4, 0}, 0.5f, RecordVector())
            .OnComplete(Note("done")));
  Tick(3);
  EXPECT_TRUE(journal.empty());
  Tick();
  ASSERT_EQ(vectors.size(), 5u);
  for (size_t i = 0; i < vectors.size(); ++i) {
    const float along = static_cast<float>(i + 1);  // 10 units a second, frames of 0.1 s
    EXPECT_NEAR(vectors[i].x, 0.6f * along, 1e-5);
    EXPECT_NEAR(vectors[i].y, 0.8f * along, 1e-5);
  }
  EXPECT_EQ(vectors.back(), (Vector3{3, 4, 0}));
  EXPECT_THAT(journal, ElementsAre("done"));
  EXPECT_TRUE(floats.empty());
}

TEST_F(DoSmoothInstructionTest, ZeroDurationReportsTheTargetOnTheFirstStepAndCompletesAtOnce) {
  Tick();
  Start(DoSmoothInstruction(Vector3{1, 1, 1}, Vector3{-2, 5, 0}, 0, RecordVector())
            .OnComplete(Note("done")));
  // There is no tick after Start, so both the report and the completion must have happened inside
  // it.
  EXPECT_THAT(vectors, ElementsAre(Vector3{-2, 5, 0}));
  EXPECT_THAT(journal, ElementsAre("done"));
}

// From() makes the move run from the second point to the first: from x = 2 down to 0 in 1 s, 0.2 a
// frame. The first report is thus 1.8, the fifth 1.0 and the tenth exactly 0.
TEST_F(DoSmoothInstructionTest, FromRunsBackAtTheSameSpeed) {
  Tick();
  Start(DoSmoothInstruction(Vector3{0, 0, 0}, Vector3{2, 0, 0}, 1, RecordVector()).From());
  Tick(9);
  ASSERT_EQ(vectors.size(), 10u);
  EXPECT_NEAR(vectors.front().x, 1.8f, 1e-5);
  EXPECT_NEAR(vectors[4].x, 1.0f, 1e-5);
  EXPECT_EQ(vectors.back(), (Vector3{0, 0, 0}));
}

TEST_F(DoSmoothInstructionTest, GameTimeMovesWithTheTimeScaleAndUnscaledTimeDoesNot) {
  Tick();
  engine::Time::setTimeScale(0);
  // Without this tick the first step would still use the 0.1 s of the tick above, and the scaled
  // move would start by going to 0.1.
  Tick();  // the frame before the starts has no game time
  Start(DoSmoothInstruction(0, 1, 1, RecordFloat()).OnComplete(Note("scaled")));
  // Takes its first step in Start and nine more in the ticks below, which brings it from 10 to 11
  // and completes it although game time stands still.
  Start(DoSmoothInstruction(10, 11, 1, RecordFloat())
            .SetUnscaleTime(true)
            .OnComplete(Note("unscaled")));
  Tick(9);
  EXPECT_THAT(journal, ElementsAre("unscaled"));
  // Both moves append to floats. The scaled one was started first and reports first in a frame, so
  // its latest value is the last but one.
  EXPECT_EQ(floats[floats.size() - 2], 0) << "no game time, no movement";
  EXPECT_EQ(floats.back(), 11);

  // The unscaled move has finished, so one value a frame is left: 0.1 s at half speed is 0.05 of a
  // move that lasts 1 s.
  engine::Time::setTimeScale(0.5);
  floats.clear();
  Tick();
  EXPECT_THAT(floats, ElementsAre(0.05f));
}

TEST_F(DoSmoothInstructionTest, ReportsTheFloatBeforeTheVectorAndRunsEveryActionInOrder) {
  Tick();
  // With no duration, both reports and both completions fall into the single step inside Start, so
  // the journal shows their order within one step.
  DoSmoothInstruction move(0, 1, 0, RecordFloat());
  move.changeVector = RecordVector();
  move.changeFloat =
      engine::Callback<void(float)>::FromLambda([this](float) { journal.push_back("float"); });
  move.changeVector =
      engine::Callback<void(Vector3)>::FromLambda([this](Vector3) { journal.push_back("vector"); });
  // A second OnComplete adds to the first instead of replacing it, and the actions run in the
  // order they were added.
  Start(move.OnComplete(Note("first")).OnComplete(Note("second")));
  EXPECT_THAT(journal, ElementsAre("float", "vector", "first", "second"));
}

TEST_F(DoSmoothInstructionTest, StoppedWithItsOwnerItNeitherReportsNorCompletes) {
  Tick();
  Start(DoSmoothInstruction(0, 1, 1, RecordFloat()).OnComplete(Note("done")));
  Tick(2);
  // Three values have been reported by now, one in Start and two in the ticks. The 20 ticks that
  // follow are more than the rest of the move needs, so a move that was still alive would have
  // completed.
  runner_->gameObject().SetActive(false);
  Tick(20);
  EXPECT_EQ(floats.size(), 3u);
  EXPECT_TRUE(journal.empty());
}

TEST_F(DoSmoothInstructionTest, SteppedByHandEachStepWaitsOneFrameAndResetChangesNothing) {
  Tick();
  DoSmoothInstruction move(0, 1, 0.2f, RecordFloat());
  // A frame of 0.1 s is half of the 0.2 s duration, so the step reaches 0.5. MoveNext returns true
  // while there is more to do and false on the step that lands. No tick comes between the two
  // calls, so both use the same frame length.
  EXPECT_TRUE(move.MoveNext());
  EXPECT_TRUE(std::holds_alternative<std::monostate>(move.Current()));
  // Reset must leave the progress alone: the move stays at 0.5, and the next step goes on to 1
  // instead of repeating the first half.
  move.Reset();
  EXPECT_FLOAT_EQ(move.current.x, 0.5f);
  EXPECT_FALSE(move.MoveNext());
  EXPECT_EQ(move.current.x, 1);
  EXPECT_THAT(floats, ElementsAre(0.5f, 1));
}

}  // namespace
}  // namespace Kelvo
