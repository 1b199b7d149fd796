/*
 * Checks when delayed, repeating and plain routines run, on which clock, and how long they live.
 * Calls go either to the persistent runner, which survives a scene change, or to a runner object
 * in the active scene, which ends with it; very short delays go to the next-frame queue instead.
 * The cases count callbacks or routine steps in local variables while Tick advances frames of 0.1
 * s. Expected counts therefore come from the frame length, the delay and the time scale.
 */
#include "framework/services/coroutine_handler.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/objects/game_object.h"
#include "engine/time/time.h"
#include "framework/services/next_frame_call.h"
#include "framework/services/service_container.h"
#include "tests/framework/services/framework_fixture.h"

namespace Kelvo::ServiceTests {
namespace {

using Action = CoroutineHandler::Action;

// Counts its steps: one a frame while it runs.
engine::Routine EveryFrame(int* steps) {
  // The first step counts before the first yield, so a started routine shows 1 plus the frames it
  // has lived through. The counter must outlast the last step, as it is held by pointer.
  while (true) {
    ++*steps;
    co_yield nullptr;
  }
}

class CoroutineHandlerTest : public FrameworkTest {
 protected:
  Action Count(int* calls) {
    // The action keeps the address of the counter, which must stay valid for as long as the call
    // can still run.
    return Action::FromLambda([calls] { ++*calls; });
  }
};

TEST_F(CoroutineHandlerTest, InvokeShorterThanTheLastFrameRunsOnTheNextFrame) {
  Tick();  // the last frame lasted 0.1 s of game time
  int zero = 0, short_time = 0, longer = 0;
  // Kept in a variable because the queue is asked for this same action below.
  const Action zero_call = Count(&zero);
  // An empty handle means the call went to the next-frame queue and there is no routine to stop.
  // The delay of 0.05 s takes the same way, being shorter than the last frame.
  EXPECT_FALSE(DelayedCallHandler::Invoke(nullptr, zero_call, 0));
  EXPECT_TRUE(NextFrameCall::Contains(zero_call));
  EXPECT_FALSE(DelayedCallHandler::Invoke(nullptr, Count(&short_time), 0.05));
  // Longer than a frame, so a routine waits for it: due after 0.25 s, it runs on the third frame,
  // at 0.3 s.
  EXPECT_TRUE(DelayedCallHandler::Invoke(nullptr, Count(&longer), 0.25));
  Tick();
  EXPECT_EQ(zero, 1);
  EXPECT_EQ(short_time, 1);
  EXPECT_EQ(longer, 0);
  Tick(2);
  EXPECT_EQ(longer, 1);
  // Further frames show that none of the three calls repeats.
  Tick(5);
  EXPECT_EQ(zero + short_time + longer, 3);
}

TEST_F(CoroutineHandlerTest, InvokeWhileTheTimeScaleIsZeroStartsAWait) {
  Tick();
  // The last frame ran before the pause and still has a length, so the first call covers a time
  // scale that has just become 0. The second call follows a frame that was itself paused.
  engine::Time::setTimeScale(0);
  int now = 0, later = 0;
  const Action now_call = Count(&now);
  engine::RoutineHandle same_frame = DelayedCallHandler::Invoke(nullptr, now_call, 0);
  EXPECT_TRUE(same_frame);
  EXPECT_FALSE(NextFrameCall::Contains(now_call));
  Tick();
  const Action later_call = Count(&later);
  engine::RoutineHandle next_frame = DelayedCallHandler::Invoke(nullptr, later_call, 0);
  EXPECT_TRUE(next_frame);
  EXPECT_FALSE(NextFrameCall::Contains(later_call));
  Tick();
  // A wait of no game time is over at the next frame, paused or not.
  EXPECT_EQ(now, 1);
  EXPECT_EQ(later, 1);
}

struct ClockCase {
  const char* name;
  double time_scale;
  // Starts the call under test, so one test body serves repeating, single, real-time and game-time
  // variants.
  std::function<engine::RoutineHandle(Action)> start;
  int calls_in_two_seconds;  // 20 frames of 0.1 s real time
  // Failures then show the name of the case, as the function member has no readable form.
  friend void PrintTo(const ClockCase& c, std::ostream* os) { *os << c.name; }
};

class DelayedCallClockTest : public CoroutineHandlerTest,
                             public ::testing::WithParamInterface<ClockCase> {};

TEST_P(DelayedCallClockTest, CallsFollowTheirClock) {
  // Set before the start, so the call meets the given scale from its first frame on.
  engine::Time::setTimeScale(GetParam().time_scale);
  int calls = 0;
  engine::RoutineHandle handle = GetParam().start(Count(&calls));
  EXPECT_TRUE(handle);
  Tick(20);
  EXPECT_EQ(calls, GetParam().calls_in_two_seconds);
}

// The starters below share a delay of 0.25 s, between two and three frames, so a call is due on
// the third frame and not exactly on a frame boundary.
engine::RoutineHandle RepeatReal(Action a) {
  return DelayedCallHandler::InvokeRepeating(nullptr, a, 0.25, true);
}
engine::RoutineHandle RepeatGame(Action a) {
  return DelayedCallHandler::InvokeRepeating(nullptr, a, 0.25, false);
}
engine::RoutineHandle InvokeReal(Action a) {
  return DelayedCallHandler::Invoke(nullptr, a, 0.25, true);
}
engine::RoutineHandle InvokeGame(Action a) {
  return DelayedCallHandler::Invoke(nullptr, a, 0.25, false);
}
// Takes no clock argument: this form counts real time and fires during a pause, while the scaled
// form beneath it does not.
engine::RoutineHandle DelayReal(Action a) {
  return DelayedCallHandler::DelayedCall(a, 0.25);
}
engine::RoutineHandle DelayGame(Action a) {
  return DelayedCallHandler::DelayedCallScaled(a, 0.25);
}

// At half speed a frame adds 0.05 s of game time, so 0.25 s takes 5 frames and 20 frames give 4
// calls. Paused game time never reaches the delay, which gives 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, DelayedCallClockTest,
    ::testing::Values(
        // A repeating call counts its period from the previous call: frames 3, 6, ... 18.
        ClockCase{"RepeatingRealtime", 1, RepeatReal, 6},
        ClockCase{"RepeatingRealtimePaused", 0, RepeatReal, 6},
        ClockCase{"RepeatingGameTime", 1, RepeatGame, 6},
        ClockCase{"RepeatingGameTimePaused", 0, RepeatGame, 0},
        ClockCase{"RepeatingGameTimeHalfSpeed", 0.5, RepeatGame, 4},
        ClockCase{"InvokeRealtimePaused", 0, InvokeReal, 1},
        ClockCase{"InvokeGameTime", 1, InvokeGame, 1},
        ClockCase{"InvokeGameTimePaused", 0, InvokeGame, 0},
        ClockCase{"DelayedCallPaused", 0, DelayReal, 1},
        ClockCase{"DelayedCallScaled", 1, DelayGame, 1},
        ClockCase{"DelayedCallScaledPaused", 0, DelayGame, 0}),
    [](const ::testing::TestParamInfo<ClockCase>& info) { return std::string(info.param.name); });

TEST_F(CoroutineHandlerTest, GameTimeWaitGoesOnWhenThePauseEnds) {
  engine::Time::setTimeScale(0);
  int calls = 0;
  DelayedCallHandler::Invoke(nullptr, Count(&calls), 0.25);
  // Twenty frames are 2 s of real time, eight times the delay, yet add nothing to a game-time
  // wait.
  Tick(20);
  EXPECT_EQ(calls, 0);
  engine::Time::setTimeScale(1);
  // Two frames bring 0.2 s, still short of 0.25 s; the third brings 0.3 s and the call.
  Tick(2);
  EXPECT_EQ(calls, 0);
  Tick();
  EXPECT_EQ(calls, 1);
}

TEST_F(CoroutineHandlerTest, SceneBoundCallsEndWithTheirScene) {
  int bound = 0, bound_repeating = 0, bound_scaled = 0, kept = 0, kept_delayed = 0;
  DelayedCallHandler::Invoke(nullptr, Count(&bound), 1.0);
  // With 0.45 s the call comes on the fifth frame, just before the scene changes, proving that the
  // routine was alive until then.
  DelayedCallHandler::InvokeRepeating(nullptr, Count(&bound_repeating), 0.45);
  DelayedCallHandler::DelayedCallScaled(Count(&bound_scaled), 1.0, /*undestroyable=*/false);
  DelayedCallHandler::Invoke(nullptr, Count(&kept), 1.0, false, /*undestroyable=*/true);
  // Survives the scene change without being told to, whereas Invoke needs its undestroyable flag
  // for that.
  DelayedCallHandler::DelayedCall(Count(&kept_delayed), 1.0);
  ForThisScene* runner = CoroutineHandler::coroutinesOnScene();
  ASSERT_NE(runner, nullptr);
  EXPECT_EQ(runner->gameObject().name(), "CoroutineOnScene");
  EXPECT_EQ(runner->gameObject().scene(), engine().scenes().activeScene());

  // Half a second: enough for one repeating call, too little for those waiting 1 s.
  Tick(5);
  EXPECT_EQ(bound_repeating, 1);
  ASSERT_NE(engine().scenes().LoadNow("Other"), nullptr);
  // The runner went away with its scene, and loading another does not create a new one by itself.
  EXPECT_EQ(CoroutineHandler::coroutinesOnScene(), nullptr);
  // Goes well past the 1 s mark, so the bound calls would have run by now if they had survived.
  Tick(20);
  EXPECT_EQ(bound, 0);
  EXPECT_EQ(bound_repeating, 1);
  EXPECT_EQ(bound_scaled, 0);
  EXPECT_EQ(kept, 1);
  EXPECT_EQ(kept_delayed, 1);

  // The next scene-bound start makes a runner in the new scene.
  int in_new_scene = 0;
  DelayedCallHandler::Invoke(nullptr, Count(&in_new_scene), 0.25);
  ASSERT_NE(CoroutineHandler::coroutinesOnScene(), nullptr);
  EXPECT_EQ(CoroutineHandler::coroutinesOnScene()->gameObject().scene()->name(), "Other");
  Tick(3);
  EXPECT_EQ(in_new_scene, 1);
}

TEST_F(CoroutineHandlerTest, ARepeatingWaitGoesOnAfterItsCallbackThrows) {
  int calls = 0;
  engine::RoutineHandle handle =
      CoroutineHandler::Start(CoroutineHandler::Wait(0.25, Action::FromLambda([&calls] {
                                                       ++calls;
                                                       // The exception is caught around the callback and
                                                       // logged, so it neither ends the routine nor reaches
                                                       // the frame loop.
                                                       throw std::runtime_error("tick failed");
                                                     }),
                                                     /*repeating=*/true, /*realtime=*/false));
  Tick(20);
  EXPECT_EQ(calls, 6);
  EXPECT_TRUE(handle.running());
  // One message per call, carrying the type and text of the exception.
  EXPECT_EQ(ExceptionMessages(),
            std::vector<std::string>(6, "CoroutineHandler runtime_error - tick failed"));
}

class ZeroPeriodTest : public CoroutineHandlerTest, public ::testing::WithParamInterface<bool> {};

// A period of 0 is bounded by frames: starting makes no call at once, and each frame makes exactly
// one on either clock.
TEST_P(ZeroPeriodTest, RunsOnceAFrame) {
  int calls = 0;
  DelayedCallHandler::InvokeRepeating(nullptr, Count(&calls), 0, /*realtime=*/GetParam());
  for (int frame = 1; frame <= 5; ++frame) {
    Tick();
    EXPECT_EQ(calls, frame);
  }
}

INSTANTIATE_TEST_SUITE_P(Clocks, ZeroPeriodTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return std::string(info.param ? "Realtime" : "GameTime");
                         });

// The exception is thrown before a runner or the next-frame queue is created, so a refused call
// leaves no objects behind.
TEST_F(CoroutineHandlerTest, AnEmptyCallbackIsRefused) {
  try {
    DelayedCallHandler::Invoke(nullptr, Action(), 1.0);
    // Reached when nothing was thrown, which would otherwise pass without notice.
    ADD_FAILURE() << "Invoke accepted an empty callback";
  } catch (const engine::ArgumentNullException& e) {
    EXPECT_EQ(e.parameter(), "callback");
  }
  try {
    DelayedCallHandler::InvokeRepeating(nullptr, Action(), 1.0, true, true);
    ADD_FAILURE() << "InvokeRepeating accepted an empty callback";
  } catch (const engine::ArgumentNullException& e) {
    EXPECT_EQ(e.parameter(), "callback");
  }
  Tick();
  EXPECT_EQ(CoroutineHandler::agent(), nullptr);
  EXPECT_EQ(CoroutineHandler::coroutinesOnScene(), nullptr);
  EXPECT_EQ(NextFrameCall::agent(), nullptr);
}

TEST_F(CoroutineHandlerTest, RoutinesRunOnThePersistentOrTheSceneRunner) {
  int persistent = 0, on_persistent_too = 0, bound = 0;
  engine::RoutineHandle a = CoroutineHandler::Start(EveryFrame(&persistent));
  // Given the routine alone, this runs on the persistent runner too, and so goes on after the
  // scene change. The flag passed to Start is what binds a routine to the scene.
  engine::RoutineHandle b = CoroutineHandler::StartOnScene(EveryFrame(&on_persistent_too));
  engine::RoutineHandle c = CoroutineHandler::Start(EveryFrame(&bound), true);
  ASSERT_NE(CoroutineHandler::agent(), nullptr);
  EXPECT_EQ(a.state()->owner.get(), CoroutineHandler::agent());
  EXPECT_EQ(b.state()->owner.get(), CoroutineHandler::agent());
  EXPECT_EQ(c.state()->owner.get(), CoroutineHandler::coroutinesOnScene());
  // The persistent runner lives on the shared service container object and not on one of its own.
  EXPECT_EQ(&CoroutineHandler::agent()->gameObject(), ServiceContainer::container.get());

  engine().scenes().LoadNow("Other");
  Tick(3);
  EXPECT_EQ(persistent, 4);  // the first step runs inside Start
  EXPECT_EQ(on_persistent_too, 4);
  // Stays at the step made inside Start, because the scene is replaced before the first frame.
  EXPECT_EQ(bound, 1);
  EXPECT_FALSE(c.running());
}

TEST_F(CoroutineHandlerTest, RoutinesStartedWhileASceneIsBuiltRun) {
  int persistent = 0, bound = 0;
  // The routines are started from inside the scene's builder, and the bound one must end up in the
  // scene being built, not in the one it replaces.
  engine().scenes().Register("Built", 2, [&](engine::Scene&) {
    CoroutineHandler::Start(EveryFrame(&persistent));
    CoroutineHandler::Start(EveryFrame(&bound), true);
  });
  ASSERT_NE(engine().scenes().LoadNow("Built"), nullptr);
  Tick(2);
  // One step on starting plus two frames.
  EXPECT_EQ(persistent, 3);
  EXPECT_EQ(bound, 3);
  ASSERT_NE(CoroutineHandler::coroutinesOnScene(), nullptr);
  EXPECT_EQ(CoroutineHandler::coroutinesOnScene()->gameObject().scene()->name(), "Built");
}

TEST_F(CoroutineHandlerTest, StopFindsTheRoutineOnEitherRunner) {
  int by_handle = 0, by_routine = 0, bound_by_handle = 0, bound_by_routine = 0, kept = 0;
  engine::RoutineHandle h1 = CoroutineHandler::Start(EveryFrame(&by_handle));
  // Kept in a variable because the routine itself, not a handle, is later passed to Stop.
  engine::Routine r2 = EveryFrame(&by_routine);
  CoroutineHandler::Start(r2);
  engine::RoutineHandle h3 = CoroutineHandler::Start(EveryFrame(&bound_by_handle), true);
  engine::Routine r4 = EveryFrame(&bound_by_routine);
  CoroutineHandler::Start(r4, true);
  engine::RoutineHandle h5 = CoroutineHandler::Start(EveryFrame(&kept), true);

  CoroutineHandler::Stop(h1);
  CoroutineHandler::Stop(r2);
  CoroutineHandler::Stop(h3);
  CoroutineHandler::Stop(r4);
  // An empty handle and an empty routine are accepted and leave the others running.
  CoroutineHandler::Stop(engine::RoutineHandle());
  CoroutineHandler::Stop(engine::Routine());
  Tick(3);
  // Four routines stopped after their first step make 4 in total. The 4 below is a single routine:
  // its first step plus three frames.
  EXPECT_EQ(by_handle + by_routine + bound_by_handle + bound_by_routine, 4);
  EXPECT_EQ(kept, 4);
  EXPECT_TRUE(h5.running());
}

TEST_F(CoroutineHandlerTest, StopAllOnSceneLeavesThePersistentRoutines) {
  CoroutineHandler::StopAllOnScene();  // no runner yet: nothing happens
  int persistent = 0, bound = 0, waited = 0;
  CoroutineHandler::Start(EveryFrame(&persistent));
  CoroutineHandler::Start(EveryFrame(&bound), true);
  // The wait form is scene-bound and one-shot by default.
  CoroutineHandler::Start(engine::WaitForSeconds(0.25), Count(&waited));
  // Stops the waiting call as well as the plain routine, since both run in the scene.
  CoroutineHandler::StopAllOnScene();
  Tick(5);
  EXPECT_EQ(persistent, 6);
  EXPECT_EQ(bound, 1);
  EXPECT_EQ(waited, 0);

  // Stopping everything does not disable the scene's runner: a later start works, and in 10 frames
  // a wait of 0.25 s that does not repeat fires once.
  CoroutineHandler::Start(engine::WaitForSeconds(0.25), Count(&waited));
  Tick(10);
  EXPECT_EQ(waited, 1);
}

TEST_F(CoroutineHandlerTest, WaitRealtimeWaitsOnRealTimeAndRestartsOnReset) {
  // Moves real time to 0.2 s, so that the end time below is visibly the present plus the delay:
  // 0.2 + 0.5 = 0.7.
  Tick(2);
  engine::Time::setTimeScale(0);
  WaitRealtime wait(0.5);
  EXPECT_DOUBLE_EQ(wait.delay, 0.5);
  EXPECT_DOUBLE_EQ(wait.waitTime, 0.7);
  EXPECT_TRUE(wait.keepWaiting());
  // Real time is now 0.6 s, short of 0.7; the two frames after that bring it to 0.8 and end the
  // wait, though game time stands still.
  Tick(4);
  EXPECT_TRUE(wait.keepWaiting());
  Tick(2);
  EXPECT_FALSE(wait.keepWaiting());
  // Counts the same delay again from the present: 0.8 + 0.5 = 1.3.
  wait.Reset();
  EXPECT_NEAR(wait.waitTime, 1.3, 1e-9);
  EXPECT_TRUE(wait.keepWaiting());
}

// The function just builds the routine. Frames pass without effect and no runner is created until
// it is handed to Start.
TEST_F(CoroutineHandlerTest, InstructionCallbackIsNotStarted) {
  int calls = 0;
  engine::Routine routine =
      CoroutineHandler::InstructionCallback(engine::WaitForSeconds(0.1), Count(&calls), false);
  Tick(5);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(CoroutineHandler::agent(), nullptr);
  CoroutineHandler::Start(routine);
  Tick(2);
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace Kelvo::ServiceTests
