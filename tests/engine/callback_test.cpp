/*
 * Checks when two callbacks count as equal, what a call reaches and what happens once the target
 * is gone, for methods, free functions and lambdas. Callbacks to methods and functions are built
 * anew on both sides of a comparison, so equality has to come from what they point to. Counters
 * live in the fixture's world: an object passed to Destroy stays alive until Tick ends the frame,
 * and its callbacks go dead only then. An empty callback throws when called, while one whose owner
 * is gone quietly answers the default value.
 */
#include "engine/callback.h"

#include <gtest/gtest.h>

#include "engine/exception.h"
#include "engine/objects/game_object.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/same_address_listener.h"

namespace engine::testing {
namespace {

// The methods share one call signature, so callbacks to them have the same type and can differ
// only in object and method. The running total shows which counter a call reached.
class Counter : public Component {
 public:
  int Add(int amount) { return total += amount; }
  int Subtract(int amount) { return total -= amount; }
  int Peek(int offset) const { return total + offset; }
  int total = 0;
};

// Not an engine object: its callbacks have no owner to outlive.
struct Doubler {
  int Twice(int value) { return 2 * value; }
};

int PlusOne(int value) {
  return value + 1;
}
int PlusTwo(int value) {
  return value + 2;
}

// A method reached through the second of two bases, so the object's address is adjusted on the
// way in, and one that is virtual, so the call must reach the override.
struct Offset {
  int Shift(int value) { return value + shift; }
  virtual int Scale(int value) { return value; }
  virtual ~Offset() = default;
  int shift = 100;
};
struct Padding {
  double room[3] = {};
};
struct Shifted : Padding, Offset {
  int Scale(int value) override { return 3 * value; }
};

using IntCallback = Callback<int(int)>;
using testing_support::SameAddressListener;

class CallbackTest : public EngineTest {
 protected:
  Counter* MakeCounter(const char* name) {
    return GameObject::Create(name)->AddComponent<Counter>();
  }
};

TEST_F(CallbackTest, MemberCallbacksAreEqualForTheSameObjectAndMethod) {
  Counter* first = MakeCounter("First");
  Counter* second = MakeCounter("Second");
  Doubler doubler;

  // Nothing is called by comparing, so the total is still 0 when the calls below begin.
  EXPECT_EQ(IntCallback(first, &Counter::Add), IntCallback(first, &Counter::Add));
  EXPECT_NE(IntCallback(first, &Counter::Add), IntCallback(second, &Counter::Add));
  EXPECT_NE(IntCallback(first, &Counter::Add), IntCallback(first, &Counter::Subtract));
  EXPECT_EQ(IntCallback(first, &Counter::Peek), IntCallback(first, &Counter::Peek));
  EXPECT_NE(IntCallback(first, &Counter::Peek), IntCallback(second, &Counter::Peek));
  EXPECT_EQ(IntCallback(&doubler, &Doubler::Twice), IntCallback(&doubler, &Doubler::Twice));

  IntCallback add(first, &Counter::Add);
  EXPECT_EQ(add(5), 5);
  EXPECT_EQ(add(2), 7);
  // Add(5) and Add(2) left the total at 7, so Peek(1) answers 8 and leaves it as it is.
  EXPECT_EQ(IntCallback(first, &Counter::Peek)(1), 8);
  EXPECT_EQ(IntCallback(&doubler, &Doubler::Twice)(21), 42);
}

// An engine object is known by its id: one made later at a gone object's address is another.
TEST_F(CallbackTest, AnObjectMadeAtAGoneObjectsAddressIsAnotherObject) {
  Journal heard;
  auto* first = GameObject::Create("First")->AddComponent<SameAddressListener>(&heard, "first");
  const auto* first_address = static_cast<const void*>(first);
  // The copy is taken while the first listener lives, because it must outlast that listener for
  // the comparison below.
  const Callback<void(int)> old_call = first->call();
  engine_.world().DestroyImmediate(&first->gameObject());
  auto* second = GameObject::Create("Second")->AddComponent<SameAddressListener>(&heard, "second");
  // The test proves something only if the address really was used again, so it ends here if it was
  // not.
  ASSERT_EQ(static_cast<const void*>(second), first_address);

  EXPECT_NE(old_call, second->call());
  EXPECT_FALSE(old_call.IsAlive());
  EXPECT_TRUE(old_call.OwnerGone());
  // A call that went by address would reach the second listener and leave an entry ahead of
  // "second 2".
  old_call(1);
  second->call()(2);
  EXPECT_EQ(heard, Journal{"second 2"});
}

TEST_F(CallbackTest, FreeFunctionsCompareByPointer) {
  EXPECT_EQ(IntCallback(&PlusOne), IntCallback(&PlusOne));
  EXPECT_NE(IntCallback(&PlusOne), IntCallback(&PlusTwo));
  // Both have the same callback type, yet a free function and a bound method never match here.
  EXPECT_NE(IntCallback(&PlusOne), IntCallback(MakeCounter("C"), &Counter::Add));
  EXPECT_EQ(IntCallback(&PlusTwo)(1), 3);
}

TEST_F(CallbackTest, EachWrappedLambdaIsEqualOnlyToItsCopies) {
  auto body = [](int value) { return value * 10; };
  // A lambda has no equality of its own, so identity comes from the wrapping: copies share it, and
  // wrapping the same body again makes a new one.
  IntCallback lambda = IntCallback::FromLambda(body);
  IntCallback copy = lambda;
  EXPECT_EQ(lambda, copy);
  EXPECT_NE(lambda, IntCallback::FromLambda(body)) << "the same code wrapped twice";
  EXPECT_NE(lambda, IntCallback(&PlusOne));
  EXPECT_EQ(copy(4), 40);

  Counter* owner = MakeCounter("Owner");
  IntCallback bound = IntCallback::Bind(owner, body);
  EXPECT_EQ(bound, IntCallback(bound));
  EXPECT_NE(bound, IntCallback::Bind(owner, body));
}

TEST_F(CallbackTest, CallbackOfAGoneObjectIsNotCalled) {
  Counter* counter = MakeCounter("Counter");
  GameObject* owner = GameObject::Create("Owner");
  int lambda_calls = 0;
  // An owner can come in three ways: as the object of a method, as a component given to Bind, or
  // as a game object given to Bind.
  IntCallback member(counter, &Counter::Add);
  IntCallback bound_to_component = IntCallback::Bind(counter, [&](int v) {
    ++lambda_calls;
    return v;
  });
  IntCallback bound_to_object = IntCallback::Bind(owner, [&](int v) {
    ++lambda_calls;
    return v;
  });
  EXPECT_TRUE(member.IsAlive());
  EXPECT_EQ(bound_to_object(3), 3);
  EXPECT_EQ(lambda_calls, 1);

  // The counter goes with its game object, which ends both callbacks that have the counter as
  // their owner.
  Destroy(&counter->gameObject());
  Destroy(owner);
  EXPECT_TRUE(member.IsAlive()) << "alive until the end of the frame";
  Tick();

  for (const IntCallback* callback : {&member, &bound_to_component, &bound_to_object}) {
    EXPECT_FALSE(callback->IsAlive());
    // Holding a function and having a living owner are separate questions: only the second answer
    // changes when the owner goes.
    EXPECT_TRUE(static_cast<bool>(*callback)) << "it still holds its function";
    EXPECT_EQ((*callback)(9), 0) << "a gone object's callback answers the default";
  }
  // Still 1 from the call made before the objects went, so neither lambda body ran again.
  EXPECT_EQ(lambda_calls, 1);
}

TEST_F(CallbackTest, EmptyCallbackThrowsNullReference) {
  IntCallback empty;
  // The casts give the null pointers a type, so these two go through the function and method
  // constructors instead of the one that takes nullptr.
  IntCallback null_function(static_cast<int (*)(int)>(nullptr));
  IntCallback null_object(static_cast<Counter*>(nullptr), &Counter::Add);
  for (const IntCallback* callback : {&empty, &null_function, &null_object}) {
    EXPECT_TRUE(callback->empty());
    EXPECT_FALSE(callback->IsAlive());
    EXPECT_THROW((*callback)(1), NullReferenceException);
    // Even the callback that was given a real method counts as empty, because its object is null.
    EXPECT_EQ(*callback, IntCallback(nullptr));
  }
  EXPECT_NE(empty, IntCallback(&PlusOne));
  // The loop has already shown that this call throws; it is caught here to look at the message and
  // the type name.
  try {
    empty(1);
  } catch (const NullReferenceException& e) {
    EXPECT_STREQ(e.what(), "Object reference not set to an instance of an object");
    EXPECT_EQ(ShortTypeName(e), "NullReferenceException");
  }
}

// Bound methods are called on the object they were bound from, by copies too; a callback moved
// from holds nothing.
TEST_F(CallbackTest, BoundMethodsReachTheirObjectThroughCopiesAndMovesLeaveNothing) {
  Shifted shifted;
  const IntCallback shift(&shifted, &Offset::Shift);
  const IntCallback scale(&shifted, &Offset::Scale);
  EXPECT_EQ(shift(1), 101);
  EXPECT_EQ(scale(5), 15) << "the override is called";
  // The callback refers to the object and does not hold a copy of it, so the new shift shows in
  // the next call: 1 + 7 is 8.
  shifted.shift = 7;
  IntCallback copy = shift;
  EXPECT_EQ(copy(1), 8);
  EXPECT_EQ(copy, shift);

  Counter* counter = MakeCounter("Counted");
  IntCallback add(counter, &Counter::Add);
  IntCallback moved(std::move(add));
  EXPECT_TRUE(add.empty());
  EXPECT_THROW(add(1), NullReferenceException);
  EXPECT_EQ(moved(4), 4);
  IntCallback assigned;
  assigned = std::move(moved);
  EXPECT_TRUE(moved.empty());
  // The total was 4 after the call through moved, so 5 shows that both moves kept the same
  // counter.
  EXPECT_EQ(assigned(1), 5);
  EXPECT_EQ(assigned, IntCallback(counter, &Counter::Add));
  IntCallback lambda = IntCallback::FromLambda([](int value) { return -value; });
  assigned = std::move(lambda);
  EXPECT_TRUE(lambda.empty());
  EXPECT_EQ(assigned(2), -2) << "a lambda moved over a bound method replaces it";
  assigned = IntCallback(counter, &Counter::Subtract);
  // The total stands at 5, and taking 5 away leaves 0.
  EXPECT_EQ(assigned(5), 0) << "and a bound method over a lambda";
}

}  // namespace
}  // namespace engine::testing
