// Which animators the animation phase steps: those enabled on active objects, in the order they
// joined, each as it stands at its turn. The phase keeps the list between layout changes; these
// cases change what it depends on between frames and from an animation event in the middle of a
// phase, and check each animator stepped exactly when a walk asking every animator at its turn
// would have stepped it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/objects/game_object.h"
#include "engine/objects/named_methods.h"
#include "tests/support/animator_controllers.h"
#include "tests/support/engine_fixture.h"

namespace engine::testing {
namespace {

// Runs what the test gives it when the actor's clip calls "Act".
class Actor : public Component {
 public:
  std::function<void()> act;
  void Act() {
    if (act)
      act();
  }
  const NamedMethods* namedMethods() const override {
    static const NamedMethods methods = NamedMethods("Actor").Method("Act", &Actor::Act);
    return &methods;
  }
};

// A long looping spin; the actor's clip calls Act at 0.25 s, in the third frame of 0.1 s.
constexpr const char* kSpin = R"({
  "clips": {"spin": {"length": 100, "loop": true}},
  "layers": [{"name": "Base", "states": [{"name": "Spin", "clip": "spin"}]}]
})";
constexpr const char* kAct = R"({
  "clips": {"act": {"length": 100, "loop": true, "events": [{"time": 0.25, "function": "Act"}]}},
  "layers": [{"name": "Base", "states": [{"name": "Act", "clip": "act"}]}]
})";

class AnimatorsSteppingTest : public EngineTest {
 protected:
  AnimatorsSteppingTest() {
    AddController("Spin", kSpin);
    AddController("Act", kAct);
  }

  Animator* Make(const std::string& name, const char* controller, GameObject* parent = nullptr) {
    GameObject* go = GameObject::Create(name);
    if (parent)
      go->transform().SetParent(&parent->transform(), false);
    auto* animator = go->AddComponent<Animator>();
    animator->SetController(controller);
    return animator;
  }

  // One frame; which of `animators` stepped in it (their state's time moved on by the frame, or
  // from a restart's 0 to the frame); one gone by the frame's end counts as not stepped.
  std::vector<bool> Stepped(const std::vector<Animator*>& animators) {
    std::vector<Handle<Animator>> handles(animators.begin(), animators.end());
    std::vector<double> before;
    for (Animator* animator : animators)
      before.push_back(animator->currentStateTime());
    Tick();
    std::vector<bool> stepped;
    for (size_t i = 0; i < handles.size(); ++i) {
      Animator* animator = handles[i].get();
      const double now = animator ? animator->currentStateTime() : before[i];
      const double moved = now < before[i] ? now : now - before[i];
      stepped.push_back(moved > 0.05);
    }
    return stepped;
  }
};

using Steps = std::vector<bool>;

TEST_F(AnimatorsSteppingTest, ChangesBetweenFramesAreSeenByTheNextPhase) {
  GameObject* holder = GameObject::Create("Holder");
  Animator* a = Make("a", "Spin");
  Animator* b = Make("b", "Spin", holder);
  Animator* c = Make("c", "Spin");
  const std::vector<Animator*> all = {a, b, c};
  EXPECT_EQ(Stepped(all), (Steps{true, true, true}));

  b->set_enabled(false);
  EXPECT_EQ(Stepped(all), (Steps{true, false, true}));
  b->set_enabled(true);
  holder->SetActive(false);
  EXPECT_EQ(Stepped(all), (Steps{true, false, true}));
  holder->SetActive(true);
  EXPECT_EQ(Stepped(all), (Steps{true, true, true}));

  c->gameObject().SetActive(false);
  EXPECT_EQ(Stepped(all), (Steps{true, true, false}));
  c->gameObject().SetActive(true);

  // Moved under a switched-off parent, and out again.
  holder->SetActive(false);
  c->transform().SetParent(&holder->transform(), false);
  EXPECT_EQ(Stepped(all), (Steps{true, false, false}));
  c->transform().SetParent(nullptr, false);
  EXPECT_EQ(Stepped(all), (Steps{true, false, true}));
  holder->SetActive(true);

  Animator* d = Make("d", "Spin");
  EXPECT_EQ(Stepped({a, b, c, d}), (Steps{true, true, true, true})) << "a new one joins";

  Destroy(&a->gameObject());
  EXPECT_EQ(Stepped({b, c, d}), (Steps{true, true, true})) << "a destroyed one is left out";
  DestroyImmediate(&b->gameObject());
  EXPECT_EQ(Stepped({c, d}), (Steps{true, true}));
}

// The actor (second to join) acts in the third frame's phase, on one before or after it.
TEST_F(AnimatorsSteppingTest, AnEventMidPhaseCountsForThoseWhoseTurnIsStillToCome) {
  struct Case {
    const char* what;
    Steps third;  // first, actor, target in the frame of the event
    Steps fourth;
  };
  // The target is after the actor but for "disable the first".
  const Case cases[] = {
      {"disable the target", {true, true, false}, {true, true, false}},
      {"enable the target", {true, true, true}, {true, true, true}},
      {"disable the first", {true, true, true}, {false, true, true}},
      // Gone at the frame's end, it counts as not stepped in the frame; target_acts tells.
      {"destroy the target's object", {true, true, false}, {}},
      {"destroy the target", {true, true, false}, {}},
      // Switched on again, it starts afresh: its first step enters its state at 0.
      {"switch on the target's parent", {true, true, false}, {true, true, true}},
      {"make one", {true, true, true}, {true, true, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string what = c.what;
    GameObject* parent = GameObject::Create("Parent");
    Animator* first = Make("first", "Spin");
    Animator* actor = Make("actor", "Act");
    // The target acts at 0.25 s too, which shows whether it stepped in a frame it did not outlive.
    Animator* target = Make("target", "Act", parent);
    int target_acts = 0;
    target->gameObject().AddComponent<Actor>()->act = [&] { ++target_acts; };
    auto* acts = actor->gameObject().AddComponent<Actor>();
    Animator* made = nullptr;
    if (what == "enable the target")
      target->set_enabled(false);
    if (what == "switch on the target's parent")
      parent->SetActive(false);
    acts->act = [&] {
      if (what == "disable the target")
        target->set_enabled(false);
      else if (what == "enable the target")
        target->set_enabled(true);
      else if (what == "disable the first")
        first->set_enabled(false);
      else if (what == "destroy the target's object")
        Destroy(&target->gameObject());
      else if (what == "destroy the target")
        Destroy(target);
      else if (what == "switch on the target's parent")
        parent->SetActive(true);
      else if (what == "make one")
        made = Make("made", "Spin");
    };
    const std::vector<Animator*> three = {first, actor, target};
    const bool target_steps =
        what != "enable the target" && what != "switch on the target's parent";
    EXPECT_EQ(Stepped(three), (Steps{true, true, target_steps}));
    EXPECT_EQ(Stepped(three), (Steps{true, true, target_steps}));
    EXPECT_EQ(Stepped(three), c.third);
    if (what == "destroy the target's object") {
      EXPECT_EQ(target_acts, 1) << "its object asked to go, it steps while it is there";
      EXPECT_EQ(Stepped({first, actor}), (Steps{true, true}));
    } else if (what == "destroy the target") {
      EXPECT_EQ(target_acts, 0) << "asked to go before its turn, it did not step";
      EXPECT_EQ(Stepped({first, actor}), (Steps{true, true}));
    } else if (what == "make one") {
      ASSERT_NE(made, nullptr);
      EXPECT_EQ(made->currentStateTime(), 0) << "made in the phase, it steps from the next";
      EXPECT_EQ(Stepped({first, actor, target, made}), (Steps{true, true, true, true}));
    } else {
      EXPECT_EQ(Stepped(three), c.fourth);
    }
    for (Handle<GameObject> go :
         {Handle<GameObject>(&first->gameObject()), Handle<GameObject>(&actor->gameObject()),
          Handle(parent), Handle<GameObject>(made ? &made->gameObject() : nullptr)}) {
      if (go)
        DestroyImmediate(go.get());
    }
  }
}

}  // namespace
}  // namespace engine::testing
