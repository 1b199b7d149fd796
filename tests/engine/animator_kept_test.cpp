// What an animator keeps between steps so as not to work it out again: that no transition
// without an exit time could be taken from its state at its parameters' values, and the state
// Play found last by name. Each case changes what that depends on and checks the animator
// follows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/objects/game_object.h"
#include "engine/objects/named_methods.h"
#include "tests/support/animator_controllers.h"
#include "tests/support/engine_fixture.h"

namespace engine::testing {
namespace {

// Stops the walk from an event of the walk's own clip, in the middle of a step.
class Stopper : public Component {
 public:
  void Stop() { gameObject().GetComponent<Animator>()->SetBool("Walk", false); }
  const NamedMethods* namedMethods() const override {
    static const NamedMethods methods = NamedMethods("Stopper").Method("Stop", &Stopper::Stop);
    return &methods;
  }
};

class AnimatorKeptTest : public EngineTest {
 protected:
  Animator* Make(const char* controller, const char* record) {
    AddController(controller, record);
    GameObject* go = GameObject::Create("Tamsi");
    auto* animator = go->AddComponent<Animator>();
    go->AddComponent<Stopper>();
    animator->SetController(controller);
    return animator;
  }

  // Steps until `layer` is in `state`, at most `frames` frames; the frames it took, or -1.
  int FramesUntil(Animator* animator, const std::string& state, int frames = 20, int layer = 0) {
    for (int i = 1; i <= frames; ++i) {
      Tick();
      if (animator->currentStateName(layer) == state)
        return i;
    }
    return -1;
  }
};

// Idle waits for Walk; the walk (1 s, looping) calls Stop at 0.45 s, which ends it at once.
constexpr const char* kWalker = R"({
  "parameters": [{"name": "Walk", "type": "bool"}, {"name": "Wave", "type": "trigger"}],
  "clips": {"walk": {"length": 1, "loop": true, "events": [{"time": 0.45, "function": "Stop"}]}},
  "layers": [{"name": "Base", "states": [
    {"name": "Idle", "transitions": [
      {"to": "Walk", "conditions": [{"parameter": "Walk"}]},
      {"to": "Wave", "conditions": [{"parameter": "Wave"}]}]},
    {"name": "Walk", "clip": "walk", "transitions": [
      {"to": "Idle", "conditions": [{"parameter": "Walk", "mode": "ifNot"}]}]},
    {"name": "Wave"}
  ]}]
})";

TEST_F(AnimatorKeptTest, AParameterWrittenBetweenOrDuringStepsIsSeenByTheNextLook) {
  Animator* animator = Make("Walker", kWalker);
  Tick(5);  // idle, with nothing that could lead away
  animator->SetBool("Walk", true);
  EXPECT_EQ(FramesUntil(animator, "Walk"), 1);
  // The walk's event at 0.45 s clears Walk in the step of frame 5; its look follows at once.
  EXPECT_EQ(FramesUntil(animator, "Idle"), 5);

  // While switched off it is not stepped, yet what was set meanwhile counts when it is back.
  Tick(3);
  animator->set_enabled(false);
  animator->SetTrigger("Wave");
  Tick(3);
  EXPECT_EQ(animator->currentStateName(), "Idle");
  animator->set_enabled(true);
  EXPECT_EQ(FramesUntil(animator, "Wave"), 1);
  EXPECT_FALSE(animator->IsTriggerSet("Wave"));
}

// Two layers read one trigger: the base layer uses it up once its 0.3 s clip is done, and the
// face, which looked while it was set and found nothing, now may go.
TEST_F(AnimatorKeptTest, ATriggerUsedUpByOneLayerOpensAnotherLayersTransition) {
  Animator* animator = Make("Pair", R"({
    "parameters": [{"name": "Go", "type": "trigger"}],
    "clips": {"bow": {"length": 0.3}},
    "layers": [
      {"name": "Base", "states": [
        {"name": "Bow", "clip": "bow", "transitions": [
          {"to": "Done", "conditions": [{"parameter": "Go"}], "exitTime": 1}]},
        {"name": "Done"}]},
      {"name": "Face", "states": [
        {"name": "Waiting", "transitions": [
          {"to": "Smile", "conditions": [{"parameter": "Go", "mode": "ifNot"}]}]},
        {"name": "Smile"}]}]
  })");
  animator->SetTrigger("Go");
  Tick(2);
  EXPECT_EQ(animator->currentStateName(1), "Waiting");
  Tick();
  EXPECT_EQ(animator->currentStateName(0), "Done");
  EXPECT_EQ(animator->currentStateName(1), "Smile");
}

// A state left by its exit time (no parameter written on the way) gets a look of its own, whether
// it is entered at once or at the end of a transition; also from an any-state transition whose
// exit point depends on the state it leaves.
TEST_F(AnimatorKeptTest, AStateEnteredWithoutAParameterWrittenIsLookedAtAfresh) {
  struct Case {
    const char* walk_to_rest;  // Walk's own transitions
    const char* any_exit;      // the exit time of the any-state one to Rest
    int frames;                // until Done
  };
  const Case cases[] = {
      {R"([{"to": "Rest", "exitTime": 1}])", "9", 5},
      {R"([{"to": "Rest", "exitTime": 1, "duration": 0.2}])", "9", 7},
      {"[]", "1", 5},
  };
  int n = 0;
  for (const Case& c : cases) {
    const std::string record = std::string(R"({
      "parameters": [{"name": "Stay", "type": "bool"}],
      "clips": {"walk": {"length": 0.4}},
      "layers": [{"name": "Base", "default": "Walk", "states": [
        {"name": "Walk", "clip": "walk", "transitions": )") +
                               c.walk_to_rest + R"(},
        {"name": "Rest", "transitions": [
          {"to": "Done", "conditions": [{"parameter": "Stay", "mode": "ifNot"}]}]},
        {"name": "Done"}],
        "anyState": [{"to": "Rest", "exitTime": )" +
                               c.any_exit + R"(}]}]
    })";
    Animator* animator = Make(("Rest" + std::to_string(n++)).c_str(), record.c_str());
    EXPECT_EQ(FramesUntil(animator, "Done"), c.frames) << c.walk_to_rest;
  }
}

// Play during a transition leaves it for the state played, whose transitions are then looked at.
TEST_F(AnimatorKeptTest, PlayDuringATransitionIsFollowedByTheStatePlayedsTransitions) {
  Animator* animator = Make("Doors", R"({
    "parameters": [{"name": "Open", "type": "bool"}, {"name": "Back", "type": "bool"}],
    "layers": [{"name": "Base", "states": [
      {"name": "Shut", "transitions": [
        {"to": "Opening", "conditions": [{"parameter": "Open"}], "duration": 0.5}]},
      {"name": "Opening"},
      {"name": "Jammed", "transitions": [{"to": "Shut", "conditions": [{"parameter": "Back"}]}]}
    ]}]
  })");
  animator->SetBool("Open", true);
  animator->SetBool("Back", true);
  Tick(2);
  ASSERT_TRUE(animator->isInTransition());
  animator->Play("Shut");  // the current state: the transition goes on
  EXPECT_TRUE(animator->isInTransition());
  animator->Play("Jammed");
  EXPECT_FALSE(animator->isInTransition());
  EXPECT_EQ(FramesUntil(animator, "Shut"), 1);
}

// The state Play found last is the controller's and the layer's: another controller, or another
// layer, finds the name again.
TEST_F(AnimatorKeptTest, APlayedNameIsFoundAgainInAnotherControllerOrLayer) {
  AddController("Front", R"({"layers": [
    {"name": "A", "states": [{"name": "Idle"}, {"name": "Run"}]},
    {"name": "B", "states": [{"name": "Run"}, {"name": "Idle"}]}]})");
  AddController("Back", R"({"layers": [{"name": "A", "states": [
    {"name": "Run"}, {"name": "Sit"}, {"name": "Idle"}]}]})");
  auto* animator = GameObject::Create("Tamsi")->AddComponent<Animator>();
  animator->SetController("Front");
  struct Step {
    const char* controller;  // swapped to first, when not empty
    int layer;
    const char* played;
  };
  const std::vector<Step> steps = {
      {"", 0, "Run"}, {"", 1, "Idle"},    {"", 0, "Idle"}, {"", 0, "Run"},
      {"", 1, "Run"}, {"Back", 0, "Run"}, {"", 0, "Idle"}, {"Front", 0, "Idle"},
  };
  for (const Step& step : steps) {
    if (*step.controller)
      animator->SetController(step.controller);
    animator->Play(step.played, step.layer);
    EXPECT_EQ(animator->currentStateName(step.layer), step.played)
        << step.controller << " " << step.layer;
  }
  animator->SetController("Back");
  animator->Play("Sit");
  animator->Play("Run");
  Tick();
  EXPECT_EQ(animator->currentStateName(), "Run");
}

// A parameter written again with the value it has changes nothing: a walker told to walk every
// frame plays exactly as one told once, also when its exit time brings it back to a state whose
// transition the value already opens.
TEST_F(AnimatorKeptTest, ParameterWrittenAgainWithItsValuePlaysAsOneWrittenOnce) {
  constexpr const char* kPacer = R"({
    "parameters": [{"name": "Walk", "type": "bool"}, {"name": "Speed", "type": "float"}],
    "clips": {"step": {"length": 0.3}},
    "layers": [{"name": "Base", "states": [
      {"name": "Idle", "transitions": [
        {"to": "Walk", "conditions": [{"parameter": "Walk"},
                                      {"parameter": "Speed", "mode": "greater", "threshold": 0}]}]},
      {"name": "Walk", "clip": "step", "transitions": [{"to": "Idle", "exitTime": 1}]}
    ]}]
  })";
  Animator* told_once = Make("PacerOnce", kPacer);
  Animator* told_always = Make("PacerAlways", kPacer);
  told_once->SetBool("Walk", true);
  told_once->SetFloat("Speed", 0.0f);
  int walks = 0;
  for (int frame = 0; frame < 120; ++frame) {
    if (frame == 30)
      told_once->SetFloat("Speed", -0.0f);  // no other answer: still standing
    if (frame == 40)
      told_once->SetFloat("Speed", 2.0f);
    told_always->SetBool("Walk", true);
    told_always->SetFloat("Speed", frame < 30 ? 0.0f : frame < 40 ? -0.0f : 2.0f);
    Tick();
    ASSERT_EQ(told_always->currentStateName(), told_once->currentStateName()) << frame;
    walks += told_once->currentStateName() == "Walk" ? 1 : 0;
  }
  EXPECT_GT(walks, 40) << "the pacer walked again after each step";
}

}  // namespace
}  // namespace engine::testing
