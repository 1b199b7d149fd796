#include "engine/time/fixed_step.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/log.h"
#include "engine/objects/game_object.h"
#include "engine/time/time.h"
#include "tests/support/engine_fixture.h"

namespace engine::testing {
namespace {

class StepCounter : public Component {
 public:
  int steps = 0;

 protected:
  void FixedUpdate() override { ++steps; }
};

// A routine that counts how often one reused wait for the fixed step ended.
Routine CountFixedWaits(int* count) {
  auto wait = std::make_shared<WaitForFixedUpdate>();
  while (true) {
    co_yield wait;
    ++*count;
  }
}

class Runner : public Component {};

using FixedStepTest = EngineTest;

// Steps follow the game time the frames add up, whatever the frame length.
TEST_F(FixedStepTest, StepsRunPerFiftiethOfASecondOfGameTime) {
  struct Case {
    double time_scale;
    double frame_seconds;
    int frames;
    int steps;
  };
  for (const Case& c :
       {Case{1, 0.1, 3, 15}, Case{0.5, 0.1, 4, 10}, Case{0, 0.1, 10, 0}, Case{1, 0.01, 5, 2}}) {
    Time::setTimeScale(c.time_scale);
    auto* counter = GameObject::Create("Counter")->AddComponent<StepCounter>();
    Tick(c.frames, c.frame_seconds);
    EXPECT_EQ(counter->steps, c.steps)
        << "scale " << c.time_scale << ", frames of " << c.frame_seconds;
    Destroy(&counter->gameObject());
    Tick(1, 0);
  }
}

// A frame of a year would otherwise loop for minutes: it runs the capped number of steps, says
// so, and the next frame steps normally again.
TEST_F(FixedStepTest, AnEnormousFrameRunsTheCappedStepsAndDropsTheRest) {
  auto* counter = GameObject::Create("Counter")->AddComponent<StepCounter>();
  Tick(1, 0);
  LogCapture log;
  Tick(1, 365.0 * 24 * 3600);
  EXPECT_EQ(counter->steps, FixedSteps::kMaxStepsPerFrame);
  EXPECT_TRUE(log.Contains("Fixed steps: a frame held more than 10000 steps;"));
  Tick(1, 0.1);
  EXPECT_EQ(counter->steps, FixedSteps::kMaxStepsPerFrame + 5);
}

TEST_F(FixedStepTest, NoStepForADisabledComponentOrBeforeStart) {
  auto* counter = GameObject::Create("Counter")->AddComponent<StepCounter>();
  counter->set_enabled(false);
  Tick(2);
  EXPECT_EQ(counter->steps, 0);
  counter->set_enabled(true);
  Tick();
  EXPECT_EQ(counter->steps, 5);
}

TEST_F(FixedStepTest, WaitForFixedUpdateEndsOncePerFrameWithStepsAndNeverAtTimeScaleZero) {
  int resumed = 0;
  GameObject::Create("Runner")->AddComponent<Runner>()->StartCoroutine(CountFixedWaits(&resumed));
  Tick(3);
  EXPECT_EQ(resumed, 3);

  Time::setTimeScale(0);
  Tick(5);
  EXPECT_EQ(resumed, 3);

  // A frame shorter than a step runs none, and the wait goes on into the next frame.
  Time::setTimeScale(1);
  Tick(1, 0.015);
  EXPECT_EQ(resumed, 3);
  Tick(1, 0.015);
  EXPECT_EQ(resumed, 4);
}

}  // namespace
}  // namespace engine::testing
