/*
 * Pins down how an event treats its subscribers: the order of calls, changes to the list during a
 * raise, subscribers that die or throw, and repeated subscriptions. The typed tests run the same
 * rules on the plain and the thread-safe form, while the rest cover the options of the plain form
 * and the use of the other from several threads. In most tests subscribers write to a journal as
 * they are called and may act on the event from within the call, so the journal shows who was
 * reached and in which order.
 */
#include "engine/event.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/log.h"
#include "engine/objects/game_object.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/same_address_listener.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using IntCall = Callback<void(int)>;
using testing_support::SameAddressListener;

// Notes "<name><value>" in a journal and may act on the event during its call.
struct Subscriber {
  std::string name;
  Journal* journal;
  // Runs after the note is written, so a call that then removes, destroys or throws is still on
  // record.
  std::function<void()> during = nullptr;

  void Handle(int value) {
    journal->push_back(name + std::to_string(value));
    if (during)
      during();
  }
  // Builds a new callback each time. Those made from one subscriber compare equal, which is how
  // "-=" finds the entry that "+=" added. It holds the subscriber's address, so the subscriber
  // must stay in place while subscribed.
  IntCall call() { return IntCall(this, &Subscriber::Handle); }
};

// An engine object that subscribes; its callbacks are known by its id.
class Listener : public Component {
 public:
  explicit Listener(Journal* journal) : journal_(journal) {}
  void Heard(int value) { journal_->push_back("listener" + std::to_string(value)); }

 private:
  Journal* journal_;
};

// Both forms of the event keep one rule.
template <class E>
class EventRuleTest : public EngineTest {};
using EventForms = ::testing::Types<Event<void(int)>, ThreadSafeEvent<void(int)>>;
TYPED_TEST_SUITE(EventRuleTest, EventForms);

TYPED_TEST(EventRuleTest, OrderSkipsAndLateSubscribersInOneRaise) {
  Journal& journal = this->journal_;
  TypeParam event;
  Subscriber a{"a", &journal}, b{"b", &journal}, c{"c", &journal}, d{"d", &journal};
  auto* listener = GameObject::Create("Listener")->AddComponent<Listener>(&journal);
  a.during = [&] {
    event -= c.call();  // removed before its turn: skipped
    event += d.call();  // added during the raise: reached by it
  };
  b.during = [&] { event -= b.call(); };  // leaves during its own call; the rest still run
  event += a.call();
  event += b.call();
  event += c.call();
  event += IntCall(listener, &Listener::Heard);

  // Destroyed without unsubscribing: of the four entries, a, b and c remain to be counted.
  this->engine_.world().DestroyImmediate(&listener->gameObject());
  EXPECT_EQ(event.count(), 3) << "a subscriber whose object is gone does not count";
  event.Invoke(1);
  EXPECT_THAT(journal, ElementsAre("a1", "b1", "d1"));

  journal.clear();
  // Keeps a from changing the list again, so the second raise shows what the first one left: a and
  // d.
  a.during = nullptr;
  event.Invoke(2);
  EXPECT_THAT(journal, ElementsAre("a2", "d2"));
  EXPECT_EQ(event.count(), 2);
}

// The fault of identity by address: a subscriber destroyed without leaving, and a new object made
// at its address, whose subscription the old entry must not hide.
TYPED_TEST(EventRuleTest, AGoneSubscriberDoesNotHideANewObjectAtItsAddress) {
  Journal& journal = this->journal_;
  TypeParam event;
  auto* first = GameObject::Create("First")->AddComponent<SameAddressListener>(&journal, "first");
  // Kept as a plain address, since the object is gone by the time it is compared.
  const auto* first_address = static_cast<const void*>(first);
  event += first->call();
  event.Invoke(1);
  this->engine_.world().DestroyImmediate(&first->gameObject());

  auto* second =
      GameObject::Create("Second")->AddComponent<SameAddressListener>(&journal, "second");
  // If the new object stood elsewhere the test would prove nothing, so it stops here.
  ASSERT_EQ(static_cast<const void*>(second), first_address);
  event += second->call();
  EXPECT_EQ(event.count(), 1);
  event.Invoke(2);
  EXPECT_THAT(journal, ElementsAre("first 1", "second 2"));
}

TYPED_TEST(EventRuleTest, ASubscriberMayDestroyTheEvent) {
  Journal& journal = this->journal_;
  auto event = std::make_unique<TypeParam>();
  // The first call destroys the event in the middle of its own raise. Invoke must notice this
  // before it looks for the next subscriber, and b is not called.
  Subscriber a{"a", &journal, [&] { event.reset(); }}, b{"b", &journal};
  *event += a.call();
  *event += b.call();
  event->Invoke(1);  // what a button does whose click unloads the button's scene
  EXPECT_THAT(journal, ElementsAre("a1"));
}

TEST(EventTest, AFailingSubscriberIsLoggedWithThePrefixAndTheNextOneRuns) {
  LogCapture log;
  Journal journal;
  Event<void(int)> event({.log_prefix = "Menu"});
  Subscriber a{"a", &journal, [] { throw std::runtime_error("broken"); }}, b{"b", &journal};
  // Throws an int, which has no what() to log, so the message falls back to a fixed text after the
  // prefix.
  Subscriber c{"c", &journal, [] { throw 7; }};
  event += a.call();
  event += b.call();
  event += c.call();

  EXPECT_NO_THROW(event.Invoke(1));
  EXPECT_THAT(journal, ElementsAre("a1", "b1", "c1"));
  const auto entries = log.Entries(LogLevel::Exception);
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].exception_type, "runtime_error");
  EXPECT_EQ(entries[0].message, "Menu: broken");
  EXPECT_EQ(entries[1].message, "Menu: a non-standard exception was thrown");
}

TEST(EventTest, APassedOnFailureEndsTheRaiseAndLeavesTheListSound) {
  Journal journal;
  Event<void(int)> event({.failure = SubscriberFailure::PassOn});
  Subscriber a{"a", &journal}, b{"b", &journal}, c{"c", &journal};
  // The removal comes before b throws, so c is gone although the raise never got as far as its
  // turn. That leaves a and b, the count of 2 below.
  a.during = [&] { event -= c.call(); };
  b.during = [] { throw std::runtime_error("broken"); };
  event += a.call();
  event += b.call();
  event += c.call();

  EXPECT_THROW(event.Invoke(1), std::runtime_error);
  EXPECT_THAT(journal, ElementsAre("a1", "b1"));
  EXPECT_EQ(event.count(), 2) << "the removal made during the failed raise took effect";
  event -= b.call();
  journal.clear();
  // A failed raise must not leave the event believing that it is still being raised: this one runs
  // normally and reaches a.
  event.Invoke(2);
  EXPECT_THAT(journal, ElementsAre("a2"));
}

TEST(EventTest, HeldOnceIgnoresASecondSubscriptionRepeatableCallsItAgain) {
  for (const Subscribers held : {Subscribers::HeldOnce, Subscribers::Repeatable}) {
    const bool once = held == Subscribers::HeldOnce;
    SCOPED_TRACE(once ? "held once" : "repeatable");
    Journal journal;
    Subscriber a{"a", &journal};
    Event<void(int)> event({.subscribers = held});
    event += a.call();
    event += IntCall(&a, &Subscriber::Handle);  // equal, built anew
    // An empty callback is ignored in both modes, so the counts are 1 and 2, not 2 and 3.
    event += IntCall();
    EXPECT_EQ(event.count(), once ? 1 : 2);
    EXPECT_TRUE(event.Contains(a.call()));
    event.Invoke(1);
    EXPECT_EQ(journal, (once ? Journal{"a1"} : Journal{"a1", "a1"}));

    event -= a.call();  // every equal one goes
    EXPECT_FALSE(event);
    EXPECT_FALSE(event.Contains(a.call()));
  }
}

TEST(EventTest, InvokeAndClearCallsTheSubscribersOfThatMomentOnce) {
  Journal journal;
  Event<void(int)> event;
  Subscriber a{"a", &journal}, b{"b", &journal};
  a.during = [&] { event += a.call(); };  // subscribes again, for the next time
  event += a.call();
  event += b.call();
  // The list is emptied before the calls are made, so a's new subscription survive the raise and
  // waits for the next one. Were it emptied afterwards, that subscription would be lost and the
  // count would be 0.
  event.InvokeAndClear(1);
  EXPECT_THAT(journal, ElementsAre("a1", "b1"));
  EXPECT_EQ(event.count(), 1);
  EXPECT_TRUE(event.Contains(a.call()));
}

// Platform callbacks subscribe from their own threads while the main thread raises.
TEST(EventTest, TheThreadSafeFormTakesSubscriptionsDuringRaises) {
  ThreadSafeEvent<void()> event;
  std::atomic<int> calls{0};
  std::atomic<int> finished{0};
  constexpr int kThreads = 4, kEach = 200;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&] {
      for (int i = 0; i < kEach; ++i) {
        // Each callback made here counts as a different one, so none is turned away as a repeat
        // and a removal takes out just the thread's own entry.
        auto call = Callback<void()>::FromLambda([&] { ++calls; });
        event += call;
        if (i % 2 == 1)
          event -= call;
      }
      ++finished;
    });
  }
  // Keeps raising for as long as any thread is still changing the list, so that raises and changes
  // overlap.
  while (finished < kThreads)
    event.Invoke();
  for (std::thread& thread : threads)
    thread.join();

  // Each thread adds 200 and takes back the 100 with an odd index, which leaves 4 * 100 = 400.
  EXPECT_EQ(event.count(), kThreads * kEach / 2);
  // How many calls the overlapping raises made depends on timing, so counting starts afresh for
  // one raise over the settled list.
  calls = 0;
  event.Invoke();
  EXPECT_EQ(calls, kThreads * kEach / 2);
}

}  // namespace
}  // namespace engine::testing
