/*
 * Tests an event that holds each subscriber once and survives whatever subscribers do during a
 * raise. `+=` and `-=` compare callbacks by function and object, and `Invoke` walks the list in
 * order, logging a subscriber's exception and going on. The walk follows changes made on the way,
 * while `InvokeAndClear` calls only those subscribed before it and keeps what they add.
 * Subscribers write to a shared journal, so the order and number of calls can be compared
 * directly. The last test uses engine objects, to show that a destroyed one is skipped.
 */
#include "framework/services/safe_event.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/objects/game_object.h"
#include "tests/framework/services/framework_fixture.h"

namespace Kelvo::ServiceTests {
namespace {

using IntEvent = SafeEvent<void(int)>;
using IntCall = engine::Callback<void(int)>;

// A named subscriber that writes "<name><value>" to a shared journal and may act during its call.
struct Subscriber {
  std::string name;
  // Not owned: the test's vector must outlive the subscriber.
  std::vector<std::string>* journal;
  // Empty by default; a test sets it to change the event or to throw in the middle of a raise.
  std::function<void()> during = nullptr;

  // Writes to the journal before acting, so a call that then throws or removes itself still leaves
  // its entry.
  void Handle(int value) {
    journal->push_back(name + std::to_string(value));
    if (during)
      during();
  }
  void Other(int value) { journal->push_back(name + "-other" + std::to_string(value)); }
  // Builds a new callback each time. Adding and removing with separate results works only because
  // the event compares object and method; the subscriber must not move while it is subscribed.
  IntCall call() { return IntCall(this, &Subscriber::Handle); }
};

// A free function has no object to carry the journal, so the test points this at its own before
// raising.
std::vector<std::string>* g_free_journal = nullptr;
void FreeHandler(int value) {
  g_free_journal->push_back("free" + std::to_string(value));
}

TEST(SafeEventTest, HoldsASubscriberOnceAndRemovesItOnce) {
  std::vector<std::string> journal;
  Subscriber a{"a", &journal};
  IntEvent event;
  event += a.call();
  event += a.call();
  EXPECT_EQ(event.count(), 1);

  event.Invoke(1);
  EXPECT_EQ(journal, std::vector<std::string>{"a1"});

  // One removal is enough after two additions, because the second addition was not stored.
  event -= a.call();
  EXPECT_FALSE(event);
  EXPECT_EQ(event.count(), 0);
  event.Invoke(2);
  EXPECT_EQ(journal, std::vector<std::string>{"a1"});
}

TEST(SafeEventTest, SubscribersAreTheSameFunctionOnTheSameObject) {
  std::vector<std::string> journal;
  g_free_journal = &journal;
  Subscriber a{"a", &journal};
  Subscriber b{"b", &journal};
  IntEvent event;
  event += a.call();
  event += b.call();                         // same method, other object
  event += IntCall(&a, &Subscriber::Other);  // same object, other method
  event += IntCall(&FreeHandler);
  event += IntCall(&FreeHandler);  // the same free function again
  // Five additions, but the repeated free function is not counted again.
  EXPECT_EQ(event.count(), 4);

  // A callback built anew from the same object and method finds the subscription.
  event -= IntCall(&a, &Subscriber::Handle);
  // The remaining three are called in the order they were added; removing the first does not
  // disturb it.
  event.Invoke(7);
  EXPECT_EQ(journal, (std::vector<std::string>{"b7", "a-other7", "free7"}));
}

TEST(SafeEventTest, EmptyCallbacksAndEmptyEventsChangeNothing) {
  std::vector<std::string> journal;
  Subscriber a{"a", &journal};

  IntEvent never_subscribed;
  // An empty callback is not stored, so the event still tests as false.
  never_subscribed += IntCall();
  EXPECT_FALSE(never_subscribed);
  never_subscribed -= a.call();  // nothing to remove: no failure
  EXPECT_FALSE(never_subscribed);
  // Raising an event without subscribers is allowed in both forms.
  never_subscribed.Invoke(1);
  never_subscribed.InvokeAndClear(1);

  // Constructing from an empty callback gives an empty event, not one with an empty subscriber.
  EXPECT_FALSE(IntEvent(IntCall()));
  IntEvent from_call(a.call());
  EXPECT_EQ(from_call.count(), 1);
  from_call += IntCall();
  EXPECT_EQ(from_call.count(), 1);
  from_call.Invoke(3);
  EXPECT_EQ(journal, std::vector<std::string>{"a3"});
}

TEST(SafeEventTest, AFailingSubscriberIsLoggedAndTheOthersStillRun) {
  engine::LogCapture log;
  std::vector<std::string> journal;
  Subscriber a{"a", &journal};
  // The failing subscriber stands in the middle, so the test sees both that the earlier one ran
  // and that the later one still does.
  Subscriber b{"b", &journal, [] { throw std::runtime_error("second failed"); }};
  Subscriber c{"c", &journal};
  IntEvent event;
  event += a.call();
  event += b.call();
  event += c.call();

  EXPECT_NO_THROW(event.Invoke(1));
  // "b1" is there because the entry is written before the throw.
  EXPECT_EQ(journal, (std::vector<std::string>{"a1", "b1", "c1"}));
  auto entries = log.Entries(engine::LogLevel::Exception);
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].exception_type, "CatchedException");
  EXPECT_EQ(entries[0].message, "SafeEvent runtime_error - second failed");
  EXPECT_EQ(entries[0].stack_trace, "\n^^^");

  // The walk that failed left the list as it was.
  journal.clear();
  // The clearing form handles the failure in the same way: all three are called, a second entry is
  // logged and the event ends empty.
  EXPECT_NO_THROW(event.InvokeAndClear(2));
  EXPECT_EQ(journal, (std::vector<std::string>{"a2", "b2", "c2"}));
  EXPECT_EQ(log.Entries(engine::LogLevel::Exception).size(), 2u);
  EXPECT_FALSE(event);
}

// What a subscriber does to the event during a raise, and who is called in that raise and in the
// next one.
struct WalkCase {
  const char* name;
  // Receives the event and the subscribers a, b, c and d, and sets one's `during`. The stored
  // lambda refers to the test's own objects, so they must live through both raises.
  std::function<void(IntEvent&, Subscriber&, Subscriber&, Subscriber&, Subscriber&)> arrange;
  std::vector<std::string> first_raise;
  std::vector<std::string> second_raise;
  // Lets the test framework print the case by its name instead of by the bytes of the structure.
  friend void PrintTo(const WalkCase& c, std::ostream* os) { *os << c.name; }
};

class SafeEventWalkTest : public ::testing::TestWithParam<WalkCase> {};

// `during` stays set for the second raise, so its action is repeated there: removing someone
// already gone or adding someone already present must change nothing.
TEST_P(SafeEventWalkTest, ChangesDuringARaise) {
  std::vector<std::string> journal;
  // d is not subscribed at first; it is there for the case that adds a subscriber during the
  // raise.
  Subscriber a{"a", &journal}, b{"b", &journal}, c{"c", &journal}, d{"d", &journal};
  IntEvent event;
  event += a.call();
  event += b.call();
  event += c.call();
  GetParam().arrange(event, a, b, c, d);

  event.Invoke(1);
  EXPECT_EQ(journal, GetParam().first_raise);
  journal.clear();
  event.Invoke(2);
  EXPECT_EQ(journal, GetParam().second_raise);
}

// When a or b removes itself the walk must not skip the one that moves into its place:
// "FirstRemovesItself" still gives a1, b1, c1. A later one removed or cleared is not called any
// more, and one added during the raise is called at its end, so "AddsANewOne" gives d1 in the
// first raise. The last argument makes the case name the test's suffix.
INSTANTIATE_TEST_SUITE_P(
    Cases, SafeEventWalkTest,
    ::testing::Values(WalkCase{"RemovesItself",
                               [](IntEvent& e, Subscriber&, Subscriber& b, Subscriber&,
                                  Subscriber&) { b.during = [&] { e -= b.call(); }; },
                               {"a1", "b1", "c1"},
                               {"a2", "c2"}},
                      WalkCase{"FirstRemovesItself",
                               [](IntEvent& e, Subscriber& a, Subscriber&, Subscriber&,
                                  Subscriber&) { a.during = [&] { e -= a.call(); }; },
                               {"a1", "b1", "c1"},
                               {"b2", "c2"}},
                      WalkCase{"RemovesALaterOne",
                               [](IntEvent& e, Subscriber& a, Subscriber&, Subscriber& c,
                                  Subscriber&) { a.during = [&] { e -= c.call(); }; },
                               {"a1", "b1"},
                               {"a2", "b2"}},
                      WalkCase{"RemovesAnEarlierOne",
                               [](IntEvent& e, Subscriber& a, Subscriber&, Subscriber& c,
                                  Subscriber&) { c.during = [&] { e -= a.call(); }; },
                               {"a1", "b1", "c1"},
                               {"b2", "c2"}},
                      WalkCase{"AddsANewOne",
                               [](IntEvent& e, Subscriber& a, Subscriber&, Subscriber&,
                                  Subscriber& d) { a.during = [&] { e += d.call(); }; },
                               {"a1", "b1", "c1", "d1"},
                               {"a2", "b2", "c2", "d2"}},
                      WalkCase{"ClearsTheEvent",
                               [](IntEvent& e, Subscriber& a, Subscriber&, Subscriber&,
                                  Subscriber&) { a.during = [&] { e.Clear(); }; },
                               {"a1"},
                               {}}),
    [](const ::testing::TestParamInfo<WalkCase>& info) { return std::string(info.param.name); });

TEST(SafeEventTest, InvokeAndClearCallsOnceAndKeepsOnlyNewSubscriptions) {
  std::vector<std::string> journal;
  IntEvent event;
  Subscriber a{"a", &journal};
  Subscriber b{"b", &journal};
  Subscriber d{"d", &journal};
  // Subscribing again during the call must count as new; treated as a duplicate of the running
  // subscription, it would be lost with the clearing.
  a.during = [&] { event += a.call(); };  // re-subscribes itself
  b.during = [&] { event += d.call(); };  // subscribes another
  event += a.call();
  event += b.call();

  event.InvokeAndClear(1);
  // d was added during this raise but is not called in it, unlike in a plain `Invoke`.
  EXPECT_EQ(journal, (std::vector<std::string>{"a1", "b1"}));
  // Only the two subscriptions made during the raise remain, a and d; b did not renew its own.
  EXPECT_EQ(event.count(), 2);
  EXPECT_TRUE(event.Contains(a.call()));
  EXPECT_TRUE(event.Contains(d.call()));
  EXPECT_FALSE(event.Contains(b.call()));

  journal.clear();
  // The renewed a and the new d are called in the order in which they were subscribed.
  event.InvokeAndClear(2);
  EXPECT_EQ(journal, (std::vector<std::string>{"a2", "d2"}));
}

class Listener : public engine::Component {
 public:
  void OnValue(int value) { values.push_back(value); }
  // Static, so the values can still be read after a component is destroyed. Both listeners write
  // here, and the test clears it before it starts.
  static inline std::vector<int> values;
};

class SafeEventObjectTest : public FrameworkTest {};

TEST_F(SafeEventObjectTest, SkipsASubscriberWhoseObjectIsGone) {
  Listener::values.clear();
  engine::GameObject* gone = engine::GameObject::Create("Gone");
  engine::GameObject* kept = engine::GameObject::Create("Kept");
  Listener* gone_listener = gone->AddComponent<Listener>();
  IntEvent event;
  event += IntCall(gone_listener, &Listener::OnValue);
  event += IntCall(kept->AddComponent<Listener>(), &Listener::OnValue);
  event.Invoke(1);
  EXPECT_EQ(Listener::values, (std::vector<int>{1, 1}));

  engine::Destroy(gone);
  // The destruction is carried out by the frame, so the event is raised only after it.
  Tick();
  event.Invoke(2);
  // The second raise adds a single 2, from the listener on "Kept"; the event was never told to
  // drop the other one.
  EXPECT_EQ(Listener::values, (std::vector<int>{1, 1, 2}));
  // The subscriber that is gone is passed over, not called and caught: a failed call would have
  // left a log entry.
  EXPECT_TRUE(ExceptionMessages().empty());
}

}  // namespace
}  // namespace Kelvo::ServiceTests
