/*
 * Drives an animator built of named states and trigger transitions through frames and checks which
 * state it stands in. One helper builds the same four states for each test, which then sets
 * triggers, calls Tick and reads the state, because triggers are acted on in frames, one a frame.
 * The frame counts rest on a default Tick of 0.1 s, so a state of 0.3 s ends on the third frame
 * after the one that entered it.
 */
#include "engine/animator.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/time.h"
#include "tests/support/engine_fixture.h"

namespace engine::testing {
namespace {

// A panel's show and hide: 0.3 s in, 0.3 s out.
class AnimatorTest : public EngineTest {
 protected:
  // Hidden is added first and is the state the tests expect to start in. A state given a length
  // also names its successor; one without a length holds until a trigger moves it.
  Animator* MakeAnimator(AnimatorUpdateMode mode) {
    auto* animator = GameObject::Create("Panel")->AddComponent<Animator>();
    animator->updateMode = mode;
    animator->AddState("Hidden");
    animator->AddState("Showing", 0.3, "Shown");
    animator->AddState("Shown");
    animator->AddState("Hiding", 0.3, "Hidden");
    animator->AddTransition("Show", "Showing");
    animator->AddTransition("Hide", "Hiding");
    return animator;
  }
};

TEST_F(AnimatorTest, TriggerEntersItsStateWhichEndsAfterItsLength) {
  Animator* animator = MakeAnimator(AnimatorUpdateMode::Normal);
  EXPECT_EQ(animator->currentStateName(), "Hidden");

  animator->SetTrigger("Show");
  Tick();
  EXPECT_EQ(animator->currentStateName(), "Showing");
  EXPECT_FALSE(animator->IsTriggerSet("Show"));
  // The entering frame leaves the state at time 0, so these two bring it to 0.2 s of its 0.3 s and
  // the next one ends it.
  Tick(2);
  EXPECT_EQ(animator->currentStateName(), "Showing");
  Tick();
  EXPECT_EQ(animator->currentStateName(), "Shown");
  Tick(5);
  EXPECT_EQ(animator->currentStateName(), "Shown");

  // From any state, also one under way.
  animator->SetTrigger("Hide");
  Tick();
  animator->SetTrigger("Show");
  Tick();
  EXPECT_EQ(animator->currentStateName(), "Showing");
  EXPECT_DOUBLE_EQ(animator->currentStateTime(), 0);
}

// At time scale 0 only a real-time animator plays on.
TEST_F(AnimatorTest, UpdateModeChoosesTheClock) {
  struct Case {
    AnimatorUpdateMode mode;
    const char* after_one_second;
  };
  for (const Case& c : {Case{AnimatorUpdateMode::Normal, "Showing"},
                        Case{AnimatorUpdateMode::UnscaledTime, "Shown"}}) {
    // Needed for each case, since the one before leaves the scale at 0.
    Time::setTimeScale(1);
    Animator* animator = MakeAnimator(c.mode);
    animator->SetTrigger("Show");
    Tick();
    Time::setTimeScale(0);
    // Ten frames are 1 s of real time but no game time, so Normal stays at 0 of its 0.3 s.
    Tick(10);
    EXPECT_EQ(animator->currentStateName(), c.after_one_second);
  }
}

TEST_F(AnimatorTest, TriggerWithoutTransitionWaitsUntilReset) {
  Animator* animator = MakeAnimator(AnimatorUpdateMode::Normal);
  animator->SetTrigger("Wave");
  Tick(3);
  EXPECT_TRUE(animator->IsTriggerSet("Wave"));
  animator->ResetTrigger("Wave");
  EXPECT_FALSE(animator->IsTriggerSet("Wave"));

  // One trigger a frame: the other waits for the next.
  animator->SetTrigger("Hide");
  // The order of setting does not decide: Hide was set first, yet Show is taken first.
  animator->SetTrigger("Show");
  Tick();
  EXPECT_EQ(animator->currentStateName(), "Showing");
  EXPECT_TRUE(animator->IsTriggerSet("Hide"));
  Tick();
  EXPECT_EQ(animator->currentStateName(), "Hiding");
}

TEST_F(AnimatorTest, TransitionToAMissingStateIsLoggedAndKeepsTheState) {
  LogCapture log;
  Animator* animator = MakeAnimator(AnimatorUpdateMode::Normal);
  animator->AddTransition("Jump", "Jumping");
  animator->SetTrigger("Jump");
  Tick();
  EXPECT_EQ(animator->currentStateName(), "Hidden");
  EXPECT_TRUE(log.Contains("Animator on 'Panel': no state Jumping"));
}

}  // namespace
}  // namespace engine::testing
