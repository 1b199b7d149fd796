/*
 * Tests the queue that puts calls off until the next frame. Calls are added from the test, from
 * running calls or from other threads, and `Tick` then runs what was waiting, in order and on the
 * main thread. What is added while the queue runs waits for the following frame. The tests observe
 * this through a journal of names, through counters and through the number of preference saves,
 * and they check that one failing call does not stop the others.
 */
#include "framework/services/next_frame_call.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "tests/framework/services/framework_fixture.h"

namespace Kelvo::ServiceTests {
namespace {

using Action = NextFrameCall::Action;

class NextFrameCallTest : public FrameworkTest {
 protected:
  // Counts real writes of the preferences, so the tests compare differences from a starting value.
  int saves() { return engine().preferences().save_count(); }
  // Copies the name but refers to the fixture's journal. Each call makes a new lambda, so two
  // results with the same name are different calls.
  Action Record(std::string name) {
    return Action::FromLambda([this, name] { journal.push_back(name); });
  }
  std::vector<std::string> journal;
};

TEST_F(NextFrameCallTest, SavePrefsCoalescesOneFrameIntoOneSave) {
  const int before = saves();
  NextFrameCall::SavePrefs();
  NextFrameCall::SavePrefs();
  NextFrameCall::SavePrefs();
  // Nothing is saved on request; three requests become one save in the next frame.
  EXPECT_EQ(saves(), before);
  Tick();
  EXPECT_EQ(saves(), before + 1);

  NextFrameCall::SavePrefs();
  EXPECT_EQ(saves(), before + 1);
  Tick();
  EXPECT_EQ(saves(), before + 2);
  // Without a new request later frames save nothing.
  Tick(3);
  EXPECT_EQ(saves(), before + 2);
}

TEST_F(NextFrameCallTest, CallsRunOnTheNextFrameInTheOrderAdded) {
  NextFrameCall::Add(Record("a"));
  // The dispatcher shares the queue with `NextFrameCall`: its call runs between the two added
  // around it.
  EngineMainThreadDispatcher::Enqueue(Record("b"));
  NextFrameCall::Add(Record("c"));
  EXPECT_NE(NextFrameCall::agent(), nullptr);
  EXPECT_TRUE(journal.empty());
  Tick();
  EXPECT_EQ(journal, (std::vector<std::string>{"a", "b", "c"}));
  Tick();
  EXPECT_EQ(journal.size(), 3u);
  EXPECT_FALSE(NextFrameCall::HandleEditor(Record("d")));
}

TEST_F(NextFrameCallTest, ACallAddedByAQueuedCallRunsOnTheFollowingFrame) {
  // The inner `Add` happens while the queue is being run; taking it into the same frame would let
  // a call that re-adds itself keep the frame from ending.
  NextFrameCall::Add(Action::FromLambda([this] {
    journal.push_back("first");
    NextFrameCall::Add(Record("second"));
  }));
  Tick();
  EXPECT_EQ(journal, std::vector<std::string>{"first"});
  Tick();
  EXPECT_EQ(journal, (std::vector<std::string>{"first", "second"}));
}

// A plain function has no captures, so its count lives in a global.
int g_requeued_runs = 0;
// Being a plain function makes it comparable: each `Action(&RequeueSelf)` equals the others, which
// the duplicate test relies on.
void RequeueSelf() {
  ++g_requeued_runs;
  const Action self(&RequeueSelf);
  // The equal call now running is no longer waiting, so it is queued again for the next frame.
  EXPECT_FALSE(NextFrameCall::Contains(self));
  NextFrameCall::AddOneTimeCall(self);
  EXPECT_TRUE(NextFrameCall::Contains(self));
}

TEST_F(NextFrameCallTest, OneTimeCallsWaitOnceAndMayRequeueThemselves) {
  const Action self(&RequeueSelf);
  NextFrameCall::AddOneTimeCall(self);
  NextFrameCall::AddOneTimeCall(self);
  // An equal action built separately is also recognised, so the three requests give one run.
  NextFrameCall::AddOneTimeCall(Action(&RequeueSelf));
  EXPECT_TRUE(NextFrameCall::Contains(self));
  Tick();
  EXPECT_EQ(g_requeued_runs, 1);
  Tick();
  EXPECT_EQ(g_requeued_runs, 2);
  Tick(3);
  // Each frame runs it once and queues it once more: 2 runs so far plus 3 frames give 5.
  EXPECT_EQ(g_requeued_runs, 5);

  // Add has no duplicate test.
  const Action other = Record("x");
  NextFrameCall::Add(other);
  NextFrameCall::Add(other);
  // An equal call is already waiting, so this adds nothing and the two plain `Add` calls account
  // for both entries.
  NextFrameCall::AddOneTimeCall(other);
  Tick();
  EXPECT_EQ(journal, (std::vector<std::string>{"x", "x"}));
}

TEST_F(NextFrameCallTest, AFailingOrEmptyCallIsLoggedAndTheRestRun) {
  // An empty action is accepted into the queue and fails only when it is run, where it is logged
  // as a null reference.
  NextFrameCall::Add(Action());
  NextFrameCall::Add(Action::FromLambda([] { throw std::runtime_error("queued failure"); }));
  NextFrameCall::Add(Record("after"));
  EXPECT_NO_THROW(Tick());
  EXPECT_EQ(journal, std::vector<std::string>{"after"});
  // One entry per failed call, in queue order: a fixed prefix, the exception's type name and its
  // message.
  EXPECT_EQ(ExceptionMessages(),
            (std::vector<std::string>{
                "NextFramecall NullReferenceException - Object reference not set to an instance "
                "of an object",
                "NextFramecall runtime_error - queued failure"}));
  for (const auto& entry : log.Entries(engine::LogLevel::Exception)) {
    EXPECT_EQ(entry.exception_type, "CatchedException");
  }
}

TEST_F(NextFrameCallTest, CallsFromOtherThreadsAllRunOnTheMainThread) {
  constexpr int kThreads = 8;
  constexpr int kCallsPerThread = 500;
  const std::thread::id main_thread = std::this_thread::get_id();
  NextFrameCall::CheckAgent();  // the first use is the main thread's

  // Plain integers are enough because the queued calls change them only inside `Tick`, on this
  // thread; `off_main` would show a breach of that.
  int runs = 0;
  int off_main = 0;
  std::atomic<int> finished{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&] {
      for (int i = 0; i < kCallsPerThread; ++i) {
        const Action count = Action::FromLambda([&] {
          ++runs;
          if (std::this_thread::get_id() != main_thread)
            ++off_main;
        });
        if (i % 2 == 0) {
          NextFrameCall::Add(count);
        } else {
          NextFrameCall::AddOneTimeCall(count);  // each lambda is its own call: never merged
        }
      }
      // Counted after the thread's last addition, so once the loop below sees 8 nothing more will
      // be added.
      finished.fetch_add(1);
    });
  }
  // Frames go on while the threads add, so additions race the swap.
  while (finished.load() < kThreads)
    Tick(1, 0.001);
  for (std::thread& thread : threads)
    thread.join();
  // Runs the calls that were added after the last frame of the loop had taken its batch.
  Tick();
  // 8 threads with 500 calls each make 4000 runs: none lost, none doubled.
  EXPECT_EQ(runs, kThreads * kCallsPerThread);
  EXPECT_EQ(off_main, 0);
  // One more frame shows that no call was left in the queue to run a second time.
  Tick();
  EXPECT_EQ(runs, kThreads * kCallsPerThread);
}

TEST_F(NextFrameCallTest, ADestroyedServiceIsCreatedAgainByTheNextAdd) {
  NextFrameCall::CheckAgent();
  NextFrameCall::Destroy(NextFrameCall::agent());
  // The destruction is complete only after a frame, so `agent()` is checked after it.
  Tick();
  ASSERT_EQ(NextFrameCall::agent(), nullptr);
  NextFrameCall::Add(Record("again"));
  EXPECT_NE(NextFrameCall::agent(), nullptr);
  Tick();
  EXPECT_EQ(journal, std::vector<std::string>{"again"});
}

}  // namespace
}  // namespace Kelvo::ServiceTests
