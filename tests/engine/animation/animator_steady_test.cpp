// An animator in a steady state (nothing written, no transition under way) steps by a plan made
// when it settled: when its next event is due, when a transition with an exit time may go, what
// opacity its sprites get. Each case plays one controller on two objects: a steady one, and a
// churned one whose unused parameter is written with a new value before every frame, so that it
// never settles and always takes the full step. The two must play alike, frame by frame; and
// what each case is about must happen at all.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/objects/game_object.h"
#include "engine/objects/named_methods.h"
#include "engine/objects/sprite_renderer.h"
#include "engine/time/time.h"
#include "tests/support/animator_controllers.h"
#include "tests/support/engine_fixture.h"

namespace engine::testing {
namespace {

// Writes down each event it hears with the state time it came at.
class Listener : public Component {
 public:
  void Mark(std::string what) {
    auto* animator = gameObject().GetComponent<Animator>();
    std::ostringstream line;
    line << what << "@" << animator->currentStateName() << ":" << animator->currentStateTime();
    heard.push_back(line.str());
  }
  const NamedMethods* namedMethods() const override {
    static const NamedMethods methods = NamedMethods("Listener").Method("Mark", &Listener::Mark);
    return &methods;
  }
  std::vector<std::string> heard;
};

// Writes down the state times of the animators it is given when its clip calls "Read", in the
// middle of an animation phase.
class Reader : public Component {
 public:
  void Read() {
    for (const Animator* animator : animators) {
      std::ostringstream line;
      line << animator->currentStateName() << ":" << animator->currentStateTime() << "/"
           << animator->normalizedTime();
      read.push_back(line.str());
    }
  }
  const NamedMethods* namedMethods() const override {
    static const NamedMethods methods = NamedMethods("Reader").Method("Read", &Reader::Read);
    return &methods;
  }
  std::vector<const Animator*> animators;
  std::vector<std::string> read;
};

struct Twin {
  Animator* animator = nullptr;
  Listener* listener = nullptr;
  SpriteRenderer* sprite = nullptr;
};

class AnimatorSteadyTest : public EngineTest {
 protected:
  Twin Make(const char* name, const char* controller) {
    GameObject* go = GameObject::Create(name);
    Twin twin;
    twin.sprite = go->AddComponent<SpriteRenderer>();
    twin.listener = go->AddComponent<Listener>();
    twin.animator = go->AddComponent<Animator>();
    twin.animator->SetController(controller);
    return twin;
  }

  // Plays `record` on a steady and a churned animator for `frames` frames of `seconds`, calling
  // `before(animator, frame)` on both before each frame, and compares them after each; what the
  // steady one heard and played, one line per frame.
  std::vector<std::string> PlayBoth(
      const std::string& name, const std::string& record, int frames,
      const std::function<void(Twin&, int)>& before = [](Twin&, int) {}, double seconds = 0.05) {
    AddController(name, record);
    Twin steady = Make("Steady", name.c_str());
    Twin churned = Make("Churned", name.c_str());
    std::vector<std::string> played;
    for (int frame = 0; frame < frames; ++frame) {
      before(steady, frame);
      before(churned, frame);
      churned.animator->SetFloat("Churn", static_cast<float>(frame + 1));
      Tick(1, seconds);
      const auto line = [frame](const Twin& twin) {
        std::ostringstream out;
        const Animator& a = *twin.animator;
        out << frame << " " << a.currentStateName(0) << ":" << a.currentStateTime(0);
        for (int layer = 1; layer < a.layerCount(); ++layer)
          out << " " << a.currentStateName(layer) << ":" << a.currentStateTime(layer);
        out << (a.isInTransition() ? " ->" + a.nextStateName() : "")
            << " a=" << twin.sprite->color.a;
        const Vector3 at = twin.animator->transform().localPosition;
        const Vector3 scale = twin.animator->transform().localScale;
        out << " x=" << at.x << " y=" << at.y << " s=" << scale.x;
        for (const std::string& heard : twin.listener->heard)
          out << " " << heard;
        return out.str();
      };
      const std::string expected = line(churned);
      EXPECT_EQ(line(steady), expected) << name;
      played.push_back(expected);
      steady.listener->heard.clear();
      churned.listener->heard.clear();
    }
    return played;
  }
};

bool Contains(const std::vector<std::string>& played, const std::string& what) {
  for (const std::string& line : played) {
    if (line.find(what) != std::string::npos)
      return true;
  }
  return false;
}

int Count(const std::vector<std::string>& played, const std::string& what) {
  int count = 0;
  for (const std::string& line : played) {
    for (size_t at = line.find(what); at != std::string::npos; at = line.find(what, at + 1))
      ++count;
  }
  return count;
}

// A looping clip's events come once per loop, and a clip that does not loop calls its events on
// the way and then leaves by its exit time for a loop; a slow state and a faster animator move
// the points where they come.
TEST_F(AnimatorSteadyTest, EventsComeOnTimeWhileNothingElseHappens) {
  const std::string record = R"({
    "parameters": [{"name": "Churn", "type": "float"}],
    "clips": {
      "hop": {"length": 0.6, "events": [{"time": 0.1, "function": "Mark", "argument": "up"},
                                        {"time": 0.4, "function": "Mark", "argument": "down"}]},
      "sway": {"length": 0.35, "loop": true,
               "events": [{"time": 0, "function": "Mark", "argument": "start"},
                          {"time": 0.2, "function": "Mark", "argument": "tick"}]}},
    "layers": [{"name": "Base", "states": [
      {"name": "Hop", "clip": "hop", "transitions": [{"to": "Sway", "exitTime": 1}]},
      {"name": "Sway", "clip": "sway", "speed": 0.75}]}]
  })";
  const auto played = PlayBoth("Events", record, 90, [](Twin& twin, int frame) {
    if (frame == 60)
      twin.animator->speed = 2;
  });
  EXPECT_EQ(Count(played, "up@Hop"), 1);
  EXPECT_EQ(Count(played, "down@Hop"), 1);
  EXPECT_GE(Count(played, "tick@Sway"), 8) << "once per loop";
  EXPECT_GE(Count(played, "start@Sway"), 8);
}

// Transitions with an exit time that open while the state plays: a state's own on a clip that
// ends, one that goes each loop once a bool is set, and an any-state one into a last state
// (which may not enter itself again).
TEST_F(AnimatorSteadyTest, TransitionsWithAnExitTimeGoWhenTheirPointComes) {
  const std::string record = R"({
    "parameters": [{"name": "Churn", "type": "float"}, {"name": "Go", "type": "bool"},
                   {"name": "Late", "type": "trigger"}],
    "clips": {"walk": {"length": 0.45}, "run": {"length": 0.3, "loop": true}},
    "layers": [{"name": "Base", "states": [
      {"name": "Walk", "clip": "walk", "transitions": [{"to": "Run", "exitTime": 1}]},
      {"name": "Run", "clip": "run", "transitions": [
        {"to": "Jog", "conditions": [{"parameter": "Go"}], "exitTime": 0.5, "duration": 0.1}]},
      {"name": "Jog", "clip": "run"},
      {"name": "Rest"}],
      "anyState": [{"to": "Rest", "conditions": [{"parameter": "Late"}], "exitTime": 0.8}]}]
  })";
  const auto played = PlayBoth("Exits", record, 80, [](Twin& twin, int frame) {
    if (frame == 25)
      twin.animator->SetBool("Go", true);
    if (frame == 50)
      twin.animator->SetTrigger("Late");
  });
  EXPECT_TRUE(Contains(played, "Run:"));
  EXPECT_TRUE(Contains(played, "->Jog"));
  EXPECT_TRUE(Contains(played, "Rest:"));
}

// What sets the sprites' opacity while steady: a fade that ends and holds its last value, a glow
// that keeps changing, the last of two layers with a curve, another writer overwritten each
// frame, and a state played from outside.
TEST_F(AnimatorSteadyTest, TheOpacityFollowsTheCurveThatPlaysAndHoldsWhenItHasEnded) {
  const std::string record = R"({
    "parameters": [{"name": "Churn", "type": "float"}],
    "clips": {"fade": {"length": 0.5, "opacity": [[0, 1], [0.3, 0.25]]},
              "glow": {"length": 0.4, "loop": true, "opacity": [[0, 0.2], [0.2, 0.9], [0.4, 0.2]]},
              "dim": {"length": 1, "opacity": [[0, 0.65]]}},
    "layers": [
      {"name": "Base", "states": [{"name": "Fade", "clip": "fade"},
                                  {"name": "Glow", "clip": "glow"}]},
      {"name": "Top", "states": [{"name": "None"}, {"name": "Dim", "clip": "dim"}]}]
  })";
  const auto played = PlayBoth("Fades", record, 70, [](Twin& twin, int frame) {
    if (frame % 7 == 3)
      twin.sprite->color.a = 0.125f;  // someone else's write, between two phases
    if (frame == 20)
      twin.animator->Play("Glow");
    if (frame == 40)
      twin.animator->Play("Dim", 1);
    if (frame == 55)
      twin.animator->Play("Fade");  // under Dim: still Dim's value
  });
  EXPECT_TRUE(Contains(played, "a=0.25"));
  EXPECT_TRUE(Contains(played, "a=0.9"));
  EXPECT_TRUE(Contains(played, "a=0.65"));
  EXPECT_FALSE(Contains(played, "a=0.125"));
}

// What moves while steady: a scale that grows and holds, a looping sway of the place, and a
// root curve that walks its object on loop after loop, each step by the way since the last.
TEST_F(AnimatorSteadyTest, MotionCurvesAndRootMotionPlayOnWhileSteady) {
  const std::string record = R"({
    "parameters": [{"name": "Churn", "type": "float"}],
    "clips": {"grow": {"length": 0.5, "scale": [[0, 1, 1], [0.3, 2.5, 2.5]]},
              "sway": {"length": 0.4, "loop": true, "position": [[0, 0, 0], [0.2, 1.5, 0.5], [0.4, 0, 0]]},
              "walk": {"length": 0.25, "loop": true, "position": [[0, 0, 0], [0.25, 0.5, 0]]}},
    "layers": [{"name": "Base", "states": [{"name": "Grow", "clip": "grow"},
                                           {"name": "Sway", "clip": "sway"},
                                           {"name": "Walk", "clip": "walk"}]}]
  })";
  const auto played = PlayBoth("Moves", record, 80, [](Twin& twin, int frame) {
    if (frame == 20)
      twin.animator->Play("Sway");
    if (frame == 45) {
      twin.animator->applyRootMotion = true;
      twin.animator->Play("Walk");
    }
  });
  EXPECT_TRUE(Contains(played, "s=2.5"));
  EXPECT_TRUE(Contains(played, "x=1.5 y=0.5"));
  // From where Sway left it, (0.375, 0.125), 35 steps of 0.05 s walk 1.75 s at 2 units a second.
  EXPECT_TRUE(Contains(played, "79 Walk:1.75 a=1 x=3.875 y=0.125"));
}

// An animator that only waits sleeps through its steps, and is found where they would have
// taken it: read between frames, and by an event in the middle of a phase of an animator that
// steps before it and of one that steps after it; woken by a slower clock, another update mode,
// a disable, its object hidden and shown (which starts it again), another speed and its own
// event and exit time when they come.
TEST_F(AnimatorSteadyTest, AnAnimatorAsleepIsWhereItsStepsWouldHaveTakenIt) {
  const std::string record = R"({
    "parameters": [{"name": "Churn", "type": "float"}],
    "clips": {"wait": {"length": 2.5, "events": [{"time": 2.4, "function": "Mark",
                                                  "argument": "late"}]}},
    "layers": [{"name": "Base", "states": [
      {"name": "Wait", "clip": "wait", "transitions": [{"to": "Done", "exitTime": 1}]},
      {"name": "Done"}]}]
  })";
  AddController("Reads", R"({
    "clips": {"tick": {"length": 0.3, "loop": true,
                       "events": [{"time": 0.1, "function": "Read"}]}},
    "layers": [{"name": "Base", "states": [{"name": "Tick", "clip": "tick"}]}]
  })");
  const auto make_reader = [](const char* name) {
    GameObject* go = GameObject::Create(name);
    auto* reader = go->AddComponent<Reader>();
    go->AddComponent<Animator>()->SetController("Reads");
    return reader;
  };
  Reader* first = make_reader("First");  // steps before the twins
  Reader* last = nullptr;                // made once they are: steps after them
  int asleep = 0;
  const auto played = PlayBoth("Waits", record, 120, [&](Twin& twin, int frame) {
    const bool steady = twin.listener->gameObject().name() == "Steady";
    Animator& animator = *twin.animator;
    if (frame == 0) {
      if (!last)
        last = make_reader("Last");
      first->animators.push_back(&animator);
      last->animators.push_back(&animator);
    }
    if (steady) {
      asleep += animator.asleep() ? 1 : 0;
      if (frame == 10)
        Time::setTimeScale(0.5);
    }
    if (frame == 20)
      animator.updateMode = AnimatorUpdateMode::UnscaledTime;
    if (frame == 30 || frame == 34)
      animator.set_enabled(frame == 34);
    if (frame == 45 || frame == 48)
      animator.gameObject().SetActive(frame == 48);
    if (frame == 60 || frame == 66)
      animator.speed = frame == 60 ? 1.5f : 1;
  });
  for (const Reader* reader : {first, last}) {
    ASSERT_GE(reader->read.size(), 20u);
    for (size_t i = 0; i + 1 < reader->read.size(); i += 2)
      EXPECT_EQ(reader->read[i], reader->read[i + 1]) << reader->gameObject().name() << " " << i;
  }
  EXPECT_EQ(Count(played, "late@Wait"), 1);
  EXPECT_TRUE(Contains(played, "Done:"));
  EXPECT_GE(asleep, 90) << "the steady twin slept through most of its frames";
}

}  // namespace
}  // namespace engine::testing
