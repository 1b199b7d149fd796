/*
 * Runs coroutines on a component and checks the frame in which they resume, finish or are stopped.
 * Journal lines carry the frame number, so an expected list fixes both order and timing. A routine
 * takes its first step inside StartCoroutine, then the scheduler resumes it when the yielded wait
 * is over, and its handle tells how it ended. The Host component lets a test act from within an
 * Update, and FrameGuard shows when a routine's locals are destroyed, which matters for the stop
 * and owner tests. One test steps a routine by hand without the scheduler.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "engine/io/resources.h"
#include "engine/log.h"
#include "engine/objects/game_object.h"
#include "engine/time/routine.h"
#include "engine/time/routine_scheduler.h"
#include "engine/time/time.h"
#include "tests/support/engine_fixture.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The stamp is the frame in which the line is written, so it must be made at that moment and not
// when the routine is created.
std::string At(const std::string& what) {
  return what + " @" + std::to_string(Time::frameCount());
}

// Runs a chosen action in its next Update, and notes its late updates when asked.
class Host : public Component {
 public:
  std::function<void(Host&)> next_update;
  // Null means that late updates go unnoted, which keeps them out of the journals of other tests.
  Journal* late_journal = nullptr;

 protected:
  void Update() override {
    if (!next_update)
      return;
    // The action is taken out and the member cleared before the call, so it runs once and may set
    // a new action for the next frame. A moved-from std::function has no specified value, hence
    // the explicit null.
    auto action = std::move(next_update);
    next_update = nullptr;
    action(*this);
  }
  void LateUpdate() override {
    if (late_journal)
      late_journal->push_back(At("late update"));
  }
};

// Notes its destruction, to show that a routine's frame was released.
struct FrameGuard {
  Journal* journal;
  ~FrameGuard() { journal->push_back("frame released"); }
};

// With n steps it yields n times and notes "done" on the resume after the last yield. With 0 it
// finishes inside StartCoroutine.
Routine NextFrames(Journal* journal, int steps) {
  for (int i = 0; i < steps; ++i) {
    journal->push_back(At("step"));
    co_yield nullptr;
  }
  journal->push_back(At("done"));
}

Routine EndOfFrame(Journal* journal) {
  journal->push_back(At("before"));
  co_yield WaitForEndOfFrame();
  journal->push_back(At("after end of frame"));
}

Routine Seconds(Journal* journal, double seconds) {
  co_yield WaitForSeconds(seconds);
  journal->push_back(At("seconds done"));
}

Routine RealSeconds(Journal* journal, double seconds) {
  co_yield WaitForSecondsRealtime(seconds);
  journal->push_back(At("realtime done"));
}

Routine Forever(Journal* journal) {
  // The loop has no end, so the guard's line appears just when someone else ends the routine and
  // its frame is destroyed.
  FrameGuard guard{journal};
  while (true)
    co_yield nullptr;
}

class RoutineTest : public EngineTest {
 protected:
  RoutineTest() {
    host_object_ = GameObject::Create("Host");
    host_ = host_object_->AddComponent<Host>();
    // Frame 3 is therefore the frame in which the tests start their routines, and the first resume
    // is stamped @4.
    Tick(3);  // started, and a few frames in
  }

  GameObject* host_object_;
  Host* host_;
};

TEST_F(RoutineTest, FirstStepRunsInsideStartThenOneStepPerFrame) {
  RoutineHandle handle = host_->StartCoroutine(NextFrames(&journal_, 2));
  EXPECT_THAT(journal_, ElementsAre("step @3"));
  EXPECT_TRUE(handle.running());
  Tick(3);
  // Two steps end in frame 5; the third tick shows that a finished routine is not resumed again.
  EXPECT_THAT(journal_, ElementsAre("step @3", "step @4", "done @5"));
  EXPECT_EQ(handle.status(), RoutineStatus::Finished);
  EXPECT_EQ(engine_.routines().running_count(), 0u);
}

TEST_F(RoutineTest, RoutineStartedInAnUpdateResumesInTheNextFrame) {
  // The first step runs within the Update of frame 4. The resume must wait for frame 5, even
  // though frame 4 still has work to do after that Update.
  host_->next_update = [this](Host& host) { host.StartCoroutine(NextFrames(&journal_, 1)); };
  Tick(2);
  EXPECT_THAT(journal_, ElementsAre("step @4", "done @5"));
}

TEST_F(RoutineTest, EndOfFrameWaitResumesAfterLateUpdateOfTheSameFrame) {
  host_->late_journal = &journal_;
  host_->next_update = [this](Host& host) { host.StartCoroutine(EndOfFrame(&journal_)); };
  Tick();
  EXPECT_THAT(journal_, ElementsAre("before @4", "late update @4", "after end of frame @4"));
}

TEST_F(RoutineTest, WaitForSecondsAtTenFramesASecondEndsTenFramesLater) {
  RoutineHandle handle = host_->StartCoroutine(Seconds(&journal_, 1.0));
  // A tick is a tenth of a second, so nine of them fall short and the tenth, frame 3 + 10 = 13,
  // ends the wait.
  Tick(9);
  EXPECT_THAT(journal_, IsEmpty());
  Tick();
  EXPECT_THAT(journal_, ElementsAre("seconds done @13"));
  EXPECT_EQ(handle.status(), RoutineStatus::Finished);
}

TEST_F(RoutineTest, GameTimeWaitStandsStillAtTimeScaleZeroRealTimeWaitGoesOn) {
  host_->StartCoroutine(Seconds(&journal_, 0.5));
  host_->StartCoroutine(RealSeconds(&journal_, 0.5));
  Time::setTimeScale(0);
  Tick(10);
  // Half a second is five frames, so the real-time wait ends at 3 + 5 = 8 although game time
  // stands still.
  EXPECT_THAT(journal_, ElementsAre("realtime done @8"));
  Time::setTimeScale(1);
  Tick(5);
  // None of the ten halted frames counted: the full five frames run from frame 13, which gives 18.
  EXPECT_THAT(journal_, ElementsAre("realtime done @8", "seconds done @18"));
}

// The predicates are named before the yield: GCC 12 destroys the captures of a lambda written
// inside a co_yield operand twice.
Routine Until(Journal* journal, std::shared_ptr<int> checks, std::shared_ptr<bool> ready) {
  auto is_ready = [checks, ready] {
    ++*checks;
    return *ready;
  };
  co_yield WaitUntil(is_ready);
  journal->push_back(At("until done"));
  auto still_ready = [ready] { return *ready; };
  co_yield WaitWhile(still_ready);
  journal->push_back(At("while done"));
}

TEST_F(RoutineTest, PredicateWaitsAreCheckedOnceAFrame) {
  // Shared pointers let the test change the values while the routine's frame holds its own
  // references to them.
  auto checks = std::make_shared<int>(0);
  auto ready = std::make_shared<bool>(false);
  host_->StartCoroutine(Until(&journal_, checks, ready));
  Tick(3);
  // Three ticks give three checks: starting the routine does not ask the predicate.
  EXPECT_EQ(*checks, 3);
  EXPECT_THAT(journal_, IsEmpty());

  *ready = true;
  Tick();
  EXPECT_THAT(journal_, ElementsAre("until done @7"));
  // The routine went on to WaitWhile within frame 7, which holds it as long as the same value
  // stays true.
  Tick(2);
  EXPECT_THAT(journal_, ElementsAre("until done @7")) << "waits while ready";
  *ready = false;
  Tick();
  EXPECT_THAT(journal_, ElementsAre("until done @7", "while done @10"));
}

// Waits for `wait`, notes `label` and, when given, raises `flag`.
Routine WaitThenNote(Journal* journal, std::string label, Instruction wait,
                     std::shared_ptr<bool> flag) {
  // The label and the wait are parameters by value, so they live in the routine's frame;
  // references to a caller's temporaries would dangle after this yield.
  co_yield wait;
  journal->push_back(At(label));
  if (flag)
    *flag = true;
}

TEST_F(RoutineTest, RoutinesDueInOneFrameResumeInStartOrderWhateverTheyWaitFor) {
  auto ready = std::make_shared<bool>(false);
  auto is_ready = [ready] { return *ready; };
  // Asked before the routine that makes it true: it sees that in the next frame.
  host_->StartCoroutine(WaitThenNote(&journal_, "asked first", WaitUntil(is_ready), nullptr));
  // 0.29 seconds pass in the third tick, frame 6, where this routine raises the flag that two
  // others wait on.
  host_->StartCoroutine(WaitThenNote(&journal_, "seconds", WaitForSeconds(0.29), ready));
  host_->StartCoroutine(WaitThenNote(&journal_, "asked after", WaitUntil(is_ready), nullptr));
  host_->StartCoroutine(WaitThenNote(&journal_, "realtime", WaitForSecondsRealtime(0.29), nullptr));
  host_->StartCoroutine(NextFrames(&journal_, 3));
  // Its deadline comes before the first one's, in the same frame.
  host_->StartCoroutine(WaitThenNote(&journal_, "shorter", WaitForSeconds(0.21), nullptr));
  // NextFrames already noted its step of frame 3 when it was started; that line is not part of the
  // question.
  journal_.clear();
  Tick(4);
  // In frame 6 "asked first" is checked before "seconds" raises the flag and so comes a frame
  // later, while "asked after" sees it at once. "shorter" has the earlier deadline but was started
  // last, so it resumes last.
  EXPECT_THAT(journal_, ElementsAre("step @4", "step @5", "seconds @6", "asked after @6",
                                    "realtime @6", "done @6", "shorter @6", "asked first @7"));
}

TEST_F(RoutineTest, RoutinesStoppedOnAFarDeadlineAreLetGo) {
  // Weak pointers watch the states without keeping them alive.
  std::vector<std::weak_ptr<RoutineState>> states;
  for (int i = 0; i < 100; ++i)
    states.push_back(host_->StartCoroutine(Seconds(&journal_, 1e6)).state());
  host_->StopAllCoroutines();
  Tick();
  EXPECT_TRUE(std::all_of(states.begin(), states.end(),
                          [](const std::weak_ptr<RoutineState>& s) { return s.expired(); }));
}

TEST_F(RoutineTest, RoutineOfAnObjectHiddenWhileItIsBuiltEnds) {
  RoutineHandle handle;
  engine_.resources().RegisterTemplate("Runner", TransformKind::Plain, [&](GameObject& root) {
    // The routine is started while the object is still being built, and the root is hidden before
    // the builder returns. The routine must end as with a later deactivation and release its
    // frame.
    handle = root.AddComponent<Host>()->StartCoroutine(Forever(&journal_));
    root.SetActive(false);
  });
  Instantiate(*engine_.resources().LoadTemplate("Runner"));
  Tick();
  EXPECT_EQ(handle.status(), RoutineStatus::OwnerLost);
  EXPECT_THAT(journal_, ElementsAre("frame released"));
}

class Gate : public CustomYieldInstruction {
 public:
  // Counting the calls shows how often the scheduler asks; returning false ends the wait.
  bool keepWaiting() override {
    ++asked;
    return !open;
  }
  void Reset() override { open = false; }
  bool open = false;
  int asked = 0;
};

Routine ThroughGate(Journal* journal, std::shared_ptr<Gate> gate) {
  co_yield gate;
  journal->push_back(At("through"));
  // Without closing the gate again the second wait would find it open and would not hold the
  // routine.
  gate->Reset();
  co_yield gate;
  journal->push_back(At("through again"));
}

// Waits a number of checks.
class Countdown : public CustomYieldInstruction {
 public:
  explicit Countdown(int checks) : left_(checks) {}
  // A count of 3 goes 2, 1, 0 and ends on the third check, so the routine started in frame 3 goes
  // on in frame 6.
  bool keepWaiting() override { return --left_ > 0; }

 private:
  int left_;
};

Routine CountsDown(Journal* journal) {
  // Nothing else owns this object, so the yielded value has to keep it alive for as long as the
  // wait lasts.
  co_yield std::make_shared<Countdown>(3);
  journal->push_back(At("counted down"));
}

TEST_F(RoutineTest, CustomWaitYieldedAsATemporary) {
  host_->StartCoroutine(CountsDown(&journal_));
  Tick(3);
  EXPECT_THAT(journal_, ElementsAre("counted down @6"));
}

TEST_F(RoutineTest, CustomWaitKeepsWaitingWhileItSaysSo) {
  auto gate = std::make_shared<Gate>();
  host_->StartCoroutine(ThroughGate(&journal_, gate));
  Tick(2);
  EXPECT_THAT(journal_, IsEmpty());
  EXPECT_EQ(gate->asked, 2);
  gate->open = true;
  Tick();
  EXPECT_THAT(journal_, ElementsAre("through @6"));
  Tick();
  // Frame 7 passed with the gate closed by Reset(), so the second passage falls in frame 8.
  gate->open = true;
  Tick();
  EXPECT_THAT(journal_, ElementsAre("through @6", "through again @8"));
}

Routine Inner(Journal* journal) {
  journal->push_back(At("inner first"));
  co_yield nullptr;
  journal->push_back(At("inner second"));
}

Routine Outer(Journal* journal) {
  journal->push_back(At("outer before"));
  // The inner routine takes its first step here, without a frame's delay, and the outer one stays
  // suspended until it is finished.
  co_yield Inner(journal);
  journal->push_back(At("outer after"));
  co_yield nullptr;
  journal->push_back(At("outer done"));
}

TEST_F(RoutineTest, YieldedRoutineRunsInsideTheYieldAndTheOuterGoesOnAfterIt) {
  RoutineHandle handle = host_->StartCoroutine(Outer(&journal_));
  EXPECT_THAT(journal_, ElementsAre("outer before @3", "inner first @3"));
  Tick();
  // The outer routine goes on in the frame in which the inner one ends, so nesting costs no extra
  // frame.
  EXPECT_THAT(journal_, ElementsAre("outer before @3", "inner first @3", "inner second @4",
                                    "outer after @4"));
  Tick();
  EXPECT_EQ(journal_.back(), "outer done @5");
  EXPECT_EQ(handle.status(), RoutineStatus::Finished);
}

// Goes `depth` routines down, each yielding the next, and notes each level on the way out.
Routine Nest(Journal* journal, int depth) {
  // Depth 0 waits one frame at the bottom. The levels then finish from the inside out, noting 0
  // first and the outermost depth last.
  if (depth > 0)
    co_yield Nest(journal, depth - 1);
  else
    co_yield nullptr;
  journal->push_back("out " + std::to_string(depth));
}

TEST_F(RoutineTest, RoutinesNestedDeeperThanTheKeptStacksUnwindInOrder) {
  // Twice: the second time the stacks are had from the kept blocks of each count.
  for (int round = 0; round < 2; ++round) {
    // A depth of n makes n + 1 nested routines: 2, 4 and 13.
    for (int depth : {1, 3, 12}) {
      RoutineHandle handle = host_->StartCoroutine(Nest(&journal_, depth));
      // One tick has to unwind the whole nest, however deep it is.
      Tick();
      EXPECT_EQ(handle.status(), RoutineStatus::Finished);
      Journal expected;
      for (int d = 0; d <= depth; ++d)
        expected.push_back("out " + std::to_string(d));
      EXPECT_EQ(Take(), expected) << "depth " << depth;
    }
  }
}

Routine AwaitHandle(Journal* journal, RoutineHandle other) {
  co_yield other;
  journal->push_back(At("other ended"));
}

TEST_F(RoutineTest, YieldedHandleWaitsUntilThatRoutineStopsRunning) {
  RoutineHandle seconds = host_->StartCoroutine(Seconds(&journal_, 0.3));
  RoutineHandle forever = host_->StartCoroutine(Forever(&journal_));
  host_->StartCoroutine(AwaitHandle(&journal_, seconds));
  RoutineHandle waiting_on_forever = host_->StartCoroutine(AwaitHandle(&journal_, forever));
  Tick(3);
  // The waiting routine was started after the one it waits for, so it learns of the end in the
  // same frame, 3 + 3 = 6.
  EXPECT_THAT(journal_, ElementsAre("seconds done @6", "other ended @6"));
  Tick(2);
  EXPECT_TRUE(waiting_on_forever.running());
  // A stop ends the wait just as a normal finish does. The frame is released inside this call, and
  // the waiter goes on in the next tick, frame 9.
  host_->StopCoroutine(forever);
  Tick();
  EXPECT_THAT(journal_,
              ElementsAre("seconds done @6", "other ended @6", "frame released", "other ended @9"));
}

TEST_F(RoutineTest, StopByHandleByRoutineAndAll) {
  RoutineHandle first = host_->StartCoroutine(Forever(&journal_));
  // Kept as a variable so that the routine itself, and not its handle, can name what to stop.
  Routine second_routine = Forever(&journal_);
  RoutineHandle second = host_->StartCoroutine(second_routine);
  RoutineHandle third = host_->StartCoroutine(Forever(&journal_));
  RoutineHandle fourth = host_->StartCoroutine(Forever(&journal_));

  // Another component cannot stop this one's routine.
  auto* stranger = GameObject::Create("Stranger")->AddComponent<Host>();
  stranger->StopCoroutine(first);
  EXPECT_TRUE(first.running());

  host_->StopCoroutine(first);
  EXPECT_EQ(first.status(), RoutineStatus::Stopped);
  // The release does not wait for a tick: locals are destroyed before StopCoroutine returns.
  EXPECT_THAT(journal_, ElementsAre("frame released"));
  host_->StopCoroutine(second_routine);
  EXPECT_EQ(second.status(), RoutineStatus::Stopped);
  EXPECT_TRUE(third.running());

  host_->StopAllCoroutines();
  EXPECT_EQ(third.status(), RoutineStatus::Stopped);
  EXPECT_EQ(fourth.status(), RoutineStatus::Stopped);
  Tick();
  EXPECT_EQ(engine_.routines().running_count(), 0u);
}

TEST_F(RoutineTest, RoutinesEndWithTheirObject) {
  RoutineHandle ended_by_deactivation = host_->StartCoroutine(Forever(&journal_));
  host_object_->SetActive(false);
  // Deactivation ends the routine inside SetActive, with no tick needed; activating the object
  // again does not bring it back.
  EXPECT_EQ(ended_by_deactivation.status(), RoutineStatus::OwnerLost);
  EXPECT_THAT(journal_, ElementsAre("frame released"));

  host_object_->SetActive(true);
  RoutineHandle ended_by_destruction = host_->StartCoroutine(Forever(&journal_));
  // Destruction is deferred, so the routine's end is looked for after a tick.
  Destroy(host_object_);
  Tick();
  EXPECT_EQ(ended_by_destruction.status(), RoutineStatus::OwnerLost);
  EXPECT_THAT(journal_, ElementsAre("frame released", "frame released"));
}

// However a tree goes, the routines still running on any of its components end with it, beside
// components that never ran one and one whose earlier routine finished or was stopped.
TEST_F(RoutineTest, EveryRunningRoutineOfATreeEndsWithItBesideComponentsWithoutAny) {
  const std::vector<std::pair<const char*, std::function<void(GameObject&)>>> ends = {
      {"destroyed", [](GameObject& root) { Destroy(&root); }},
      {"destroyed at once", [](GameObject& root) { DestroyImmediate(&root); }},
      {"hidden", [](GameObject& root) { root.SetActive(false); }},
  };
  for (const auto& [how, end] : ends) {
    SCOPED_TRACE(how);
    journal_.clear();
    GameObject* root = GameObject::Create("Root");
    GameObject* child = GameObject::Create("Child");
    child->transform().SetParent(&root->transform());
    root->AddComponent<Host>();  // never runs one
    // Components with two running routines, with none and with a mixed past share the tree, so
    // ending must not stop at the first component that has nothing to end.
    Host* busy = root->AddComponent<Host>();
    child->AddComponent<Host>();
    Host* later = child->AddComponent<Host>();
    Tick();
    std::vector<RoutineHandle> running = {busy->StartCoroutine(Forever(&journal_)),
                                          busy->StartCoroutine(Forever(&journal_))};
    // With 0 steps it is finished before the handle is returned.
    RoutineHandle finished = later->StartCoroutine(NextFrames(&journal_, 0));
    RoutineHandle stopped = later->StartCoroutine(Forever(&journal_));
    later->StopCoroutine(stopped);
    running.push_back(later->StartCoroutine(Forever(&journal_)));
    ASSERT_EQ(finished.status(), RoutineStatus::Finished);
    Tick();
    // This drops the lines of the finished and the stopped routine, so that what follows counts
    // the three running ones alone.
    journal_.clear();

    // Hiding leaves the root alive and the other two ways do not; the handle tells which, and the
    // cleanup below removes a hidden root before the next round.
    const Handle<GameObject> kept = root;
    end(*root);
    Tick();
    for (const RoutineHandle& handle : running)
      EXPECT_EQ(handle.status(), RoutineStatus::OwnerLost);
    // A routine that was stopped earlier keeps that status; losing its owner later does not
    // overwrite it.
    EXPECT_EQ(stopped.status(), RoutineStatus::Stopped);
    EXPECT_THAT(journal_, ElementsAre("frame released", "frame released", "frame released"));
    EXPECT_EQ(engine_.routines().running_count(), 0u);
    if (GameObject* hidden = kept.get())
      DestroyImmediate(hidden);
  }
}

TEST_F(RoutineTest, InactiveObjectCannotStartRoutines) {
  LogCapture capture;
  host_object_->SetActive(false);
  RoutineHandle handle = host_->StartCoroutine(NextFrames(&journal_, 1));
  // The refusal gives an empty handle, and the routine's first step does not run either.
  EXPECT_FALSE(handle);
  EXPECT_THAT(journal_, IsEmpty());
  EXPECT_TRUE(
      capture.Contains("Coroutine couldn't be started because the game object 'Host' is "
                       "inactive!"));
}

Routine Throws(Journal* journal, int steps_before) {
  for (int i = 0; i < steps_before; ++i)
    co_yield nullptr;
  journal->push_back(At("throwing"));
  throw std::logic_error("routine broke");
}

TEST_F(RoutineTest, ThrowingRoutineIsLoggedAndFails) {
  LogCapture capture;
  RoutineHandle at_start = host_->StartCoroutine(Throws(&journal_, 0));
  RoutineHandle later = host_->StartCoroutine(Throws(&journal_, 2));
  // The exception is thrown inside StartCoroutine but does not reach its caller; it is logged and
  // the status says Failed.
  EXPECT_EQ(at_start.status(), RoutineStatus::Failed);
  EXPECT_TRUE(later.running());
  Tick(2);
  EXPECT_EQ(later.status(), RoutineStatus::Failed);
  // Two yields put the second exception at 3 + 2 = 5.
  EXPECT_THAT(journal_, ElementsAre("throwing @3", "throwing @5"));
  std::vector<LogEntry> exceptions = capture.Entries(LogLevel::Exception);
  ASSERT_EQ(exceptions.size(), 2u);
  EXPECT_EQ(exceptions[1].Text(), "logic_error: routine broke");
  // A further tick shows that the failed routine is not resumed and logged again.
  Tick();
  EXPECT_EQ(capture.Entries(LogLevel::Exception).size(), 2u);
}

Routine Waits() {
  co_yield WaitForSeconds(2);
  co_yield WaitForEndOfFrame();
  co_yield nullptr;
}

TEST_F(RoutineTest, SteppingByHand) {
  Routine routine = Waits();
  // Before the first MoveNext there is no yielded value. A yielded nullptr looks the same, so
  // done() must be asked to tell where a routine stands.
  EXPECT_TRUE(std::holds_alternative<std::monostate>(routine.Current()));
  EXPECT_FALSE(routine.done());

  ASSERT_TRUE(routine.MoveNext());
  ASSERT_TRUE(std::holds_alternative<WaitForSeconds>(routine.Current()));
  EXPECT_EQ(std::get<WaitForSeconds>(routine.Current()).seconds, 2.0);
  ASSERT_TRUE(routine.MoveNext());
  EXPECT_TRUE(std::holds_alternative<WaitForEndOfFrame>(routine.Current()));
  ASSERT_TRUE(routine.MoveNext());
  EXPECT_TRUE(std::holds_alternative<std::monostate>(routine.Current()));
  // This call runs the rest of the body and returns false because no further yield was reached;
  // another call after the end is allowed and returns false too.
  EXPECT_FALSE(routine.MoveNext());
  EXPECT_TRUE(routine.done());
  EXPECT_FALSE(routine.MoveNext());

  Routine failing = Throws(&journal_, 0);
  // Stepped by hand, an exception goes to the caller instead of the log, and the routine still
  // counts as done.
  EXPECT_THROW(failing.MoveNext(), std::logic_error);
  EXPECT_TRUE(failing.done());
  EXPECT_FALSE(failing.MoveNext());
}

// The routines below stop themselves in their own step, each in another way.
struct SelfStop {
  Host* host;
  RoutineHandle handle;
};

Routine StopsByHandle(Journal* journal, SelfStop* self) {
  FrameGuard guard{journal};
  co_yield nullptr;
  self->host->StopCoroutine(self->handle);
  // Stopping does not interrupt the running step: the code goes on to its next yield, and the
  // frame is destroyed after that, with the guard's line last.
  journal->push_back("still in the step");
  co_yield nullptr;
  journal->push_back("never");
}

Routine StopsAll(Journal* journal, Host* host) {
  FrameGuard guard{journal};
  co_yield nullptr;
  // This also ends other routines of the host, including an outer one that is waiting on this one.
  host->StopAllCoroutines();
  co_yield nullptr;
  journal->push_back("never");
}

Routine DeactivatesItsObject(Journal* journal, Host* host) {
  FrameGuard guard{journal};
  co_yield nullptr;
  host->gameObject().SetActive(false);
  co_yield nullptr;
  journal->push_back("never");
}

Routine NestedStopsAll(Journal* journal, Host* host) {
  FrameGuard guard{journal};
  // The outer routine is suspended here when it is stopped from within the inner one, so both
  // frames must be released without the outer one resuming.
  co_yield StopsAll(journal, host);
  journal->push_back("never");
}

TEST_F(RoutineTest, RoutineStoppingItselfInItsOwnStepIsSafe) {
  SelfStop self{host_, {}};
  self.handle = host_->StartCoroutine(StopsByHandle(&journal_, &self));
  Tick();
  EXPECT_EQ(self.handle.status(), RoutineStatus::Stopped);
  EXPECT_THAT(journal_, ElementsAre("still in the step", "frame released"));
  journal_.clear();

  // The nested one steps first: its inner routine stops both while the outer one waits on it.
  RoutineHandle nested = host_->StartCoroutine(NestedStopsAll(&journal_, host_));
  RoutineHandle stops_all = host_->StartCoroutine(StopsAll(&journal_, host_));
  Tick();
  EXPECT_EQ(stops_all.status(), RoutineStatus::Stopped);
  EXPECT_EQ(nested.status(), RoutineStatus::Stopped);
  // Three frames go: the outer routine, its inner one and the separate StopsAll, which is stopped
  // before its own second step.
  EXPECT_EQ(std::count(journal_.begin(), journal_.end(), "frame released"), 3);
  journal_.clear();

  RoutineHandle deactivates = host_->StartCoroutine(DeactivatesItsObject(&journal_, host_));
  Tick();
  // Ended through its object, the routine reports OwnerLost and not Stopped, although its own step
  // caused it.
  EXPECT_EQ(deactivates.status(), RoutineStatus::OwnerLost);
  EXPECT_THAT(journal_, ElementsAre("frame released"));
  Tick(2);
  EXPECT_EQ(engine_.routines().running_count(), 0u);
}

}  // namespace
}  // namespace engine::testing
