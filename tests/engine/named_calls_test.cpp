#include "engine/objects/named_calls.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/animation/animator.h"
#include "engine/log.h"
#include "engine/objects/game_object.h"
#include "engine/objects/named_methods.h"
#include "engine/time/time.h"
#include "tests/support/animator_controllers.h"
#include "tests/support/engine_fixture.h"

namespace engine::testing {
namespace {

using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::StartsWith;

// Writes down each call it receives by name as "<label>.<what>@<frame>".
class Caller : public Component {
 public:
  Caller(Journal* journal, std::string label) : journal_(journal), label_(std::move(label)) {}

  void Ping() { Note("Ping"); }
  void Pong() { Note("Pong"); }
  void Level(int level) { Note("Level " + std::to_string(level)); }
  void StopMe() {
    Note("StopMe");
    CancelInvoke("StopMe");
  }
  void Check() { Note(IsInvoking("Check") ? "Check invoking" : "Check idle"); }
  void Tally() { ++tally; }
  Routine Count() {
    for (int i = 0;; ++i) {
      Note("Count " + std::to_string(i));
      co_yield nullptr;
    }
  }
  Routine Other() {
    while (true) {
      Note("Other");
      co_yield nullptr;
    }
  }
  Routine Once() {
    Note("Once");
    StopCoroutine("Once");
    co_yield nullptr;
    Note("after");
  }

  const NamedMethods* namedMethods() const override {
    static const NamedMethods methods = NamedMethods("Caller")
                                            .Method("Ping", &Caller::Ping)
                                            .Method("Pong", &Caller::Pong)
                                            .Method("Level", &Caller::Level)
                                            .Method("StopMe", &Caller::StopMe)
                                            .Method("Check", &Caller::Check)
                                            .Method("Tally", &Caller::Tally)
                                            .Routine("Count", &Caller::Count)
                                            .Routine("Other", &Caller::Other)
                                            .Routine("Once", &Caller::Once)
                                            .Routine("CountForALongWhile", &Caller::Count);
    return &methods;
  }

  int tally = 0;

 protected:
  void Note(const std::string& what) {
    journal_->push_back(label_ + "." + what + "@" + std::to_string(Time::frameCount()));
  }

 private:
  Journal* journal_;
  std::string label_;
};

// A derived type lists its own method and reaches its base's.
class LoudCaller : public Caller {
 public:
  using Caller::Caller;
  void Shout() { Note("Shout"); }
  const NamedMethods* namedMethods() const override {
    static const NamedMethods methods =
        NamedMethods("LoudCaller", Caller::namedMethods()).Method("Shout", &LoudCaller::Shout);
    return &methods;
  }
};

class NamedCallsTest : public EngineTest {
 protected:
  Caller* Make(const std::string& label) {
    return GameObject::Create(label)->AddComponent<Caller>(&journal_, label);
  }
};

TEST(NamedCalls, InvokeRunsAfterItsDelayInGameTimeAndZeroMeansTheNextFrame) {
  struct Case {
    double delay;
    double time_scale;
    int frame;
  };
  for (const Case& c :
       {Case{0, 1, 1}, Case{-3, 1, 1}, Case{0.05, 1, 1}, Case{1, 1, 10}, Case{1, 0.5, 20}}) {
    Engine engine;
    engine.scenes().Register("Test", 0, nullptr);
    engine.Boot("Test");
    Time::setTimeScale(c.time_scale);
    Journal journal;
    GameObject::Create("A")->AddComponent<Caller>(&journal, "A")->Invoke("Ping", c.delay);
    for (int i = 0; i < 30; ++i)
      engine.Tick(0.1);
    EXPECT_THAT(journal, ElementsAre("A.Ping@" + std::to_string(c.frame)))
        << c.delay << " s at time scale " << c.time_scale;
  }
}

// Invokes with no delay from its Update: each runs in the next frame's timed-call pass.
class InvokesInUpdate : public Caller {
 public:
  using Caller::Caller;

 protected:
  void Update() override {
    Note("Update");
    Invoke("Ping", 0);
  }
};

TEST_F(NamedCallsTest, ZeroDelayFromAFrameRunsInTheNextFrame) {
  GameObject::Create("A")->AddComponent<InvokesInUpdate>(&journal_, "A");
  Tick(2);
  EXPECT_THAT(journal_, ElementsAre("A.Update@1", "A.Update@2", "A.Ping@2"));
}

TEST_F(NamedCallsTest, InvokeRepeatingKeepsItsCadenceAlsoAcrossALongFrame) {
  Caller* caller = Make("A");
  caller->InvokeRepeating("Ping", 0.5, 1);
  Tick(25);
  EXPECT_THAT(journal_, ElementsAre("A.Ping@5", "A.Ping@15", "A.Ping@25"));

  caller->CancelInvoke();
  journal_.clear();
  caller->InvokeRepeating("Pong", 0, 0.25);
  Tick(1, 1.0);  // passes the times 0, 0.25, 0.5, 0.75 and 1 after the call
  EXPECT_EQ(journal_.size(), 5u);
}

// Calls that ran leave their places to the next calls: a new call takes none of an old one's
// owner, method, repetition or time.
TEST_F(NamedCallsTest, CallsMadeAfterOthersRanAreTheirOwn) {
  Caller* a = Make("A");
  Caller* b = Make("B");
  a->Invoke("Ping", 0);
  a->Invoke("Pong", 0);
  Tick();
  b->Invoke("Pong", 0.25);
  a->InvokeRepeating("Ping", 0.05, 0.3);
  Tick(4);
  a->CancelInvoke();
  Tick(4);
  EXPECT_THAT(journal_, ElementsAre("A.Ping@1", "A.Pong@1", "A.Ping@2", "B.Pong@4", "A.Ping@5"));
  EXPECT_FALSE(b->IsInvoking());
}

TEST_F(NamedCallsTest, CancelInvokeByNameLeavesTheOthers) {
  Caller* caller = Make("A");
  caller->Invoke("Ping", 0.5);
  caller->InvokeRepeating("Ping", 1, 1);
  caller->Invoke("Pong", 0.5);
  caller->CancelInvoke("Ping");
  EXPECT_FALSE(caller->IsInvoking("Ping"));
  EXPECT_TRUE(caller->IsInvoking("Pong"));
  EXPECT_TRUE(caller->IsInvoking());
  Tick(20);
  EXPECT_THAT(journal_, ElementsAre("A.Pong@5"));
  EXPECT_FALSE(caller->IsInvoking());

  // A repeating call that cancels itself runs once; one that asks sees itself pending.
  journal_.clear();
  caller->InvokeRepeating("StopMe", 0.1, 0.1);
  caller->InvokeRepeating("Check", 0.1, 0.1);
  Tick(3);
  caller->CancelInvoke();
  EXPECT_THAT(journal_, ElementsAre("A.StopMe@21", "A.Check invoking@21", "A.Check invoking@22",
                                    "A.Check invoking@23"));
  EXPECT_EQ(engine_.namedCalls().pending_count(), 0u);
}

TEST_F(NamedCallsTest, NameTheTypeDoesNotListIsLoggedAndNothingHappens) {
  LogCapture log;
  Caller* caller = Make("A");
  caller->Invoke("Nope", 0);
  caller->InvokeRepeating("Ping", 0, 0);
  caller->SendMessage("Nope");
  caller->SendMessage("Nope");
  EXPECT_FALSE(caller->StartCoroutine("Ping"));
  GameObject::Create("B")->AddComponent<Recorder>(&journal_, "b")->Invoke("Ping", 0);
  GameObject* hidden = GameObject::Create("C");
  Caller* inactive = hidden->AddComponent<Caller>(&journal_, "C");
  hidden->SetActive(false);
  inactive->Invoke("Ping", 0);
  Tick(3);

  EXPECT_THAT(journal_, Each(StartsWith("b."))) << "only the plain component's hooks";
  EXPECT_FALSE(caller->IsInvoking());
  EXPECT_EQ(log.Count("Invoke: Caller on 'A' has no method \"Nope\""), 1);
  EXPECT_EQ(log.Count("InvokeRepeating of \"Ping\" on 'A' refused: the rate must be above 0"), 1);
  EXPECT_EQ(log.Count("SendMessage \"Nope\" on 'A': no component has that method"), 2);
  EXPECT_EQ(log.Count("StartCoroutine: Caller on 'A' has no routine \"Ping\""), 1);
  EXPECT_EQ(log.Count("Invoke: a component without named methods on 'B' has no method \"Ping\""),
            1);
  EXPECT_EQ(log.Count("Invoke of \"Ping\" refused: the game object 'C' is inactive"), 1);
}

// Destroyed, or its object deactivated: the component's timed calls and named routines end,
// and stay ended when the object is shown again.
TEST_F(NamedCallsTest, EverythingEndsWithItsComponent) {
  enum class End { DestroyObject, DestroyComponent, Deactivate };
  for (End end : {End::DestroyObject, End::DestroyComponent, End::Deactivate}) {
    journal_.clear();
    GameObject* go = GameObject::Create("A");
    Caller* caller = go->AddComponent<Caller>(&journal_, "A");
    Caller* neighbour = go->AddComponent<Caller>(&journal_, "N");
    caller->Invoke("Ping", 0.5);
    caller->InvokeRepeating("Pong", 0.1, 0.1);
    caller->StartCoroutine("Count");
    neighbour->Invoke("Ping", 0.5);
    Tick();
    journal_.clear();
    const std::string next = std::string("@").append(std::to_string(Time::frameCount() + 1));
    switch (end) {
      case End::DestroyObject:
        Destroy(go);
        break;
      case End::DestroyComponent:
        Destroy(caller);
        break;
      case End::Deactivate:
        go->SetActive(false);
        EXPECT_FALSE(caller->IsInvoking());
        go->SetActive(true);
        break;
    }
    Tick(10);
    switch (end) {
      case End::DestroyObject:  // destruction waits for the frame's end
        EXPECT_THAT(journal_, ElementsAre("A.Count 2" + next, "A.Pong" + next));
        break;
      case End::DestroyComponent:
        EXPECT_THAT(journal_, ElementsAre("A.Count 2" + next, "A.Pong" + next,
                                          "N.Ping@" + std::to_string(Time::frameCount() - 6)));
        break;
      case End::Deactivate:
        EXPECT_THAT(journal_, IsEmpty());
        break;
    }
  }
  EXPECT_EQ(engine_.namedCalls().pending_count(), 0u);
}

TEST_F(NamedCallsTest, StopCoroutineByNameStopsEveryInstanceOfThatName) {
  Caller* caller = Make("A");
  RoutineHandle first = caller->StartCoroutine("Count");
  RoutineHandle second = caller->StartCoroutine("Count");
  caller->StartCoroutine("Other");
  Tick();
  caller->StopCoroutine("Count");
  journal_.clear();
  Tick(2);
  EXPECT_THAT(journal_, ElementsAre("A.Other@2", "A.Other@3"));
  EXPECT_EQ(first.status(), RoutineStatus::Stopped);
  EXPECT_EQ(second.status(), RoutineStatus::Stopped);

  // One that stops its own name in its first step ends there.
  journal_.clear();
  RoutineHandle once = caller->StartCoroutine("Once");
  Tick(2);
  EXPECT_THAT(journal_, ElementsAre("A.Once@3", "A.Other@4", "A.Other@5"));
  EXPECT_EQ(once.status(), RoutineStatus::Stopped);

  // Stopping every routine leaves the timed calls.
  caller->Invoke("Ping", 0.1);
  caller->StopAllCoroutines();
  journal_.clear();
  Tick();
  EXPECT_THAT(journal_, ElementsAre("A.Ping@6"));
}

TEST_F(NamedCallsTest, ARoutineStartedByANameInPassingTextIsStoppedByThatName) {
  Caller* caller = Make("A");
  // Names longer than a short string's own room, given in texts that end with each call.
  for (int i = 0; i < 2; ++i)
    caller->StartCoroutine(std::string("CountFor") + "ALongWhile");
  caller->StartCoroutine(std::string("Other"));
  Tick();
  caller->StopCoroutine(std::string("CountForA") + "LongWhile");
  journal_.clear();
  Tick();
  EXPECT_THAT(journal_, ElementsAre("A.Other@2"));
}

TEST_F(NamedCallsTest, RoutineMethodReachedByNameIsStartedUnderItsName) {
  Caller* caller = Make("A");
  caller->Invoke("Count", 0.1);
  Tick(2);
  caller->SendMessage("Count");
  Tick();
  EXPECT_THAT(journal_, ElementsAre("A.Count 0@1", "A.Count 1@2", "A.Count 0@2", "A.Count 2@3",
                                    "A.Count 1@3"));
  caller->StopCoroutine("Count");
  journal_.clear();
  Tick();
  EXPECT_THAT(journal_, IsEmpty());
}

TEST_F(NamedCallsTest, SendMessageReachesEveryComponentThatListsIt) {
  LogCapture log;
  GameObject* go = GameObject::Create("A");
  go->AddComponent<Caller>(&journal_, "first");
  go->AddComponent<Recorder>(&journal_, "plain");
  go->AddComponent<Caller>(&journal_, "off")->set_enabled(false);
  go->AddComponent<LoudCaller>(&journal_, "loud");
  journal_.clear();

  go->SendMessage("Ping");
  go->SendMessage("Level", 4);
  go->SendMessage("Shout");
  go->SendMessage("Level", std::string("high"));
  EXPECT_THAT(journal_, ElementsAre("first.Ping@0", "off.Ping@0", "loud.Ping@0", "first.Level 4@0",
                                    "off.Level 4@0", "loud.Level 4@0", "loud.Shout@0"));
  EXPECT_EQ(log.Count("The argument does not fit \"Level\" of"), 3);

  go->SetActive(false);
  journal_.clear();
  go->SendMessage("Ping");
  EXPECT_THAT(journal_, IsEmpty());
  EXPECT_EQ(log.Count("SendMessage"), 0);
}

// Frame order: Update, routines, timed calls, animation events, LateUpdate.
class FrameOrder : public Caller {
 public:
  using Caller::Caller;
  Routine Resumes() {
    while (true) {
      co_yield nullptr;
      Note("routine");
    }
  }
  void Mid() { Note("event"); }
  const NamedMethods* namedMethods() const override {
    static const NamedMethods methods =
        NamedMethods("FrameOrder", Caller::namedMethods()).Method("Mid", &FrameOrder::Mid);
    return &methods;
  }

 protected:
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
};

TEST_F(NamedCallsTest, TimedCallsRunAfterTheRoutinesAndBeforeTheAnimators) {
  AddController("OneEvent", R"({
    "clips": {"c": {"length": 1, "events": [{"time": 0.15, "function": "Mid"}]}},
    "layers": [{"states": [{"name": "S", "clip": "c"}]}]
  })");
  GameObject* go = GameObject::Create("A");
  go->AddComponent<Animator>()->SetController("OneEvent");
  auto* order = go->AddComponent<FrameOrder>(&journal_, "A");
  order->StartCoroutine(order->Resumes());
  order->Invoke("Ping", 0.15);
  Tick(2);
  EXPECT_THAT(journal_, ElementsAre("A.Update@1", "A.routine@1", "A.LateUpdate@1", "A.Update@2",
                                    "A.routine@2", "A.Ping@2", "A.event@2", "A.LateUpdate@2"));
}

TEST_F(NamedCallsTest, PerFrameCapLogsAndLeavesTheRestForTheNextFrame) {
  LogCapture log;
  Caller* caller = Make("A");
  caller->InvokeRepeating("Tally", 0, 1e-6);  // 100000 calls due in a frame of 0.1 s
  Tick();
  EXPECT_EQ(caller->tally, NamedCalls::kMaxCallsPerFrame);
  EXPECT_EQ(log.Count("Timed calls: more than 10000 calls due in one frame; the rest wait for the "
                      "next frame"),
            1);
  Tick();
  EXPECT_EQ(caller->tally, 2 * NamedCalls::kMaxCallsPerFrame);
  EXPECT_TRUE(caller->IsInvoking("Tally"));
}

}  // namespace
}  // namespace engine::testing
