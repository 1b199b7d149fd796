/*
 * Drives Animator with small JSON controllers, frame by frame, and compares state names, state
 * times, fired events and log lines with values worked out by hand. The fixture's tests register a
 * record under a name, attach it to an object, write parameters or call Play, and then Tick; a
 * plain Tick() step lasts 0.1 s, so times follow from frame counts. Events reach a logging
 * component that appends to a shared journal, where order and frame number can be checked
 * together. The last tests leave the fixture aside: two build their own engine over a temporary
 * resource folder, and two call the record reader and the linker directly.
 */
#include "engine/animation/animator.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/animation/animator_controllers.h"
#include "engine/log.h"
#include "engine/objects/game_object.h"
#include "engine/objects/named_methods.h"
#include "engine/time/time.h"
#include "tests/support/animator_controllers.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/files.h"
#include "tests/support/packaged_resources.h"
#include "tests/support/temporary_folder.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

// Writes down the animation events it receives as "<method>@<frame>".
class EventLog : public Component {
 public:
  // The journal is borrowed, not owned, so it has to outlive the component. It lives outside the
  // object so that a test can still read it after the object is hidden.
  explicit EventLog(Journal* journal) : journal_(journal) {}
  // Records call this by its registered name "Start"; the C++ name with the underscore appears
  // only in the table below.
  void Start_() { Note("Start"); }
  void Mid() { Note("Mid"); }
  void End() { Note("End"); }
  void Say(std::string text) { Note("Say " + text); }
  void Count(int n) { Note("Count " + std::to_string(n)); }
  // Changes the animator's state from inside one of its own event calls, while the animator is
  // still going through the events of that step.
  void PlayIdle() {
    Note("PlayIdle");
    gameObject().GetComponent<Animator>()->Play("Idle");
  }
  // The same kind of re-entry as PlayIdle, but by deactivating the object that owns the animator
  // which is calling.
  void Hide() {
    Note("Hide");
    gameObject().SetActive(false);
  }

  const NamedMethods* namedMethods() const override {
    // Built on the first call and then shared by all instances, so it holds only names and member
    // pointers. An event's "function" text is matched against these names; a method missing here
    // cannot be reached from a clip.
    static const NamedMethods methods = NamedMethods("EventLog")
                                            .Method("Start", &EventLog::Start_)
                                            .Method("Mid", &EventLog::Mid)
                                            .Method("End", &EventLog::End)
                                            .Method("Say", &EventLog::Say)
                                            .Method("Count", &EventLog::Count)
                                            .Method("PlayIdle", &EventLog::PlayIdle)
                                            .Method("Hide", &EventLog::Hide);
    return &methods;
  }

 private:
  // Expectations such as "Mid@3" rest on this frame number, so an extra Tick early in a test
  // shifts every later entry.
  void Note(const std::string& what) {
    journal_->push_back(what + "@" + std::to_string(Time::frameCount()));
  }
  Journal* journal_;
};

// A character: idle, a looping walk (0.5 s, events at 0 and 0.2), a 0.3 s jump that ends with
// an event, and the parameters that lead between them.
constexpr const char* kCharacter = R"({
  "parameters": [
    {"name": "Walk", "type": "bool"},
    {"name": "Jump", "type": "trigger"},
    {"name": "Speed", "type": "float", "default": 1.5},
    {"name": "Trick", "type": "int", "default": -1}
  ],
  "clips": {
    "walk": {"length": 0.5, "loop": true,
             "events": [{"time": 0.2, "function": "Mid"}, {"time": 0, "function": "Start"}]},
    "jump": {"length": 0.3, "events": [{"time": 0.3, "function": "End"}]}
  },
  "layers": [{"name": "Base Layer", "default": "Idle", "states": [
    {"name": "Idle", "transitions": [
      {"to": "Walk", "conditions": [{"parameter": "Walk"}]},
      {"to": "Jump", "conditions": [{"parameter": "Jump"}]}]},
    {"name": "Walk", "clip": "walk", "transitions": [
      {"to": "Idle", "conditions": [{"parameter": "Walk", "mode": "ifNot"}]}]},
    {"name": "Jump", "clip": "jump", "transitions": [{"to": "Idle", "exitTime": 1}]},
    {"name": "Wave", "clip": "jump"},
    {"name": "SlowWave", "clip": "jump", "speed": 0.5}
  ]}]
})";

// With the game's packaged records, so the framework's panel controller is there too.
class AnimatorTest : public EngineTest {
 protected:
  AnimatorTest() : EngineTest(WithPackagedResources()) {}

  // The record is registered before SetController, which looks it up by name. The object is named
  // "Tamsi" because the log expectations quote that name. Calling this again in one test adds
  // another object of the same name and writes to the same journal.
  Animator* Make(const char* controller, const char* record) {
    AddController(controller, record);
    GameObject* go = GameObject::Create("Tamsi");
    auto* animator = go->AddComponent<Animator>();
    go->AddComponent<EventLog>(&journal_);
    animator->SetController(controller);
    return animator;
  }
};

// The framework's panel, as packaged: 0.3 s in, 0.3 s out, triggered from any state.
TEST_F(AnimatorTest, PackagedPanelTriggerEntersItsStateWhichEndsAfterItsLength) {
  auto* animator = GameObject::Create("Panel")->AddComponent<Animator>();
  animator->SetController("WarningPanel");
  // No frame has run yet: SetController itself enters the default state.
  EXPECT_EQ(animator->currentStateName(), "Hidden");

  // Setting a trigger moves nothing by itself. The next step takes the transition, enters the new
  // state at time 0 and clears the trigger.
  animator->SetTrigger("Show");
  Tick();
  EXPECT_EQ(animator->currentStateName(), "Showing");
  EXPECT_FALSE(animator->IsTriggerSet("Show"));
  // Showing was entered at 0, so these two frames bring it to 0.2 s of its 0.3 s. The frame after
  // them reaches 0.3 s and leaves for Shown in that same step.
  Tick(2);
  EXPECT_EQ(animator->currentStateName(), "Showing");
  Tick();
  EXPECT_EQ(animator->currentStateName(), "Shown");
  Tick(5);
  EXPECT_EQ(animator->currentStateName(), "Shown");

  // From any state, also one under way.
  animator->SetTrigger("Hide");
  // This frame enters the hiding state; the next one leaves it again at once, well before its 0.3
  // s are over. The state time of 0 below shows that the frame which takes a transition does not
  // also advance the state it enters.
  Tick();
  animator->SetTrigger("Show");
  Tick();
  EXPECT_EQ(animator->currentStateName(), "Showing");
  EXPECT_DOUBLE_EQ(animator->currentStateTime(), 0);
}

// At time scale 0 only a real-time animator plays on.
TEST_F(AnimatorTest, UpdateModeChoosesTheClock) {
  struct Case {
    AnimatorUpdateMode mode;
    const char* after_one_second;
  };
  for (const Case& c : {Case{AnimatorUpdateMode::Normal, "Showing"},
                        Case{AnimatorUpdateMode::UnscaledTime, "Shown"}}) {
    // Each case ends with the clock stopped, so the scale is restored before the next one starts.
    Time::setTimeScale(1);
    auto* animator = GameObject::Create("Panel")->AddComponent<Animator>();
    animator->SetController("WarningPanel");
    animator->updateMode = c.mode;
    animator->SetTrigger("Show");
    // The trigger is taken while time still runs, so both modes stand at the start of Showing when
    // the scale drops to 0. The ten frames that follow are 1 s of real time, more than the 0.3 s
    // the state lasts, and no scaled time at all.
    Tick();
    Time::setTimeScale(0);
    Tick(10);
    EXPECT_EQ(animator->currentStateName(), c.after_one_second);
  }
}

// Walks through the order of transitions: a state's list is tested from the top, the first that
// holds is taken, and a trigger is used up only by the transition that goes.
TEST_F(AnimatorTest, TriggerWaitsUntilATransitionTakesItOneTransitionAFrame) {
  Animator* animator = Make("Character", kCharacter);
  // A trigger that no transition from here tests stays set.
  animator->SetBool("Walk", true);
  // Both of Idle's transitions now hold. Walk is listed before Jump, so Walk goes and the Jump
  // trigger is left as it was.
  animator->SetTrigger("Jump");
  Tick();
  EXPECT_EQ(animator->currentStateName(), "Walk") << "the first transition that holds wins";
  Tick(3);
  EXPECT_TRUE(animator->IsTriggerSet("Jump"));

  // Leads back to Idle, where the waiting trigger would hold at once. It still takes a second
  // frame, because the step that entered Idle does not go on to test Idle's transitions.
  animator->SetBool("Walk", false);
  Tick();
  EXPECT_EQ(animator->currentStateName(), "Idle");
  EXPECT_TRUE(animator->IsTriggerSet("Jump")) << "one transition a frame";
  Tick();
  EXPECT_EQ(animator->currentStateName(), "Jump");
  EXPECT_FALSE(animator->IsTriggerSet("Jump"));

  // The jump was entered at 0 in the last frame. Of the four frames below, the third reaches 0.3 s
  // and returns to Idle, and the fourth tests Idle's transitions; a trigger still set would start
  // a second jump there.
  animator->SetTrigger("Jump");
  animator->ResetTrigger("Jump");
  Tick(4);  // the jump ends and returns to idle, where the reset trigger leads nowhere
  EXPECT_EQ(animator->currentStateName(), "Idle");
}

// The walk's events at 0 and 0.2 s of its 0.5 s loop fire on the frames that pass them, once
// per loop, in time order, also when one long frame passes several loops.
TEST_F(AnimatorTest, EventFiresOnTheFrameItsTimeIsCrossedOncePerLoop) {
  Animator* animator = Make("Character", kCharacter);
  animator->SetBool("Walk", true);
  Tick(11);  // frame 1 takes the transition and enters the walk at its time 0
  // Frame n stands at (n - 1) * 0.1 s of the walk: Start at 0, 0.5 and 1.0 s gives frames 1, 6 and
  // 11, Mid at 0.2 and 0.7 s gives 3 and 8. The record lists Mid before Start, so the order here
  // comes from the times, not from the list.
  EXPECT_THAT(journal_, ElementsAre("Start@1", "Mid@3", "Start@6", "Mid@8", "Start@11"));

  journal_.clear();
  // The step covers the times after 1.0 s up to and including 2.2 s, which hold 1.2, 1.5, 1.7, 2.0
  // and 2.2. The Start at 1.0 s already fired in frame 11 and must not come twice. Normalised time
  // keeps counting loops: 2.2 / 0.5 = 4.4.
  Tick(1, 1.2);  // from 1.0 s to 2.2 s of the walk
  EXPECT_THAT(journal_, ElementsAre("Mid@12", "Start@12", "Mid@12", "Start@12", "Mid@12"));
  EXPECT_DOUBLE_EQ(animator->normalizedTime(), 4.4);
}

// What "finished" means to a script that polls: normalised time above 1, not in transition.
TEST_F(AnimatorTest, NonLoopingStateFinishesPastOneAndItsLastEventFiresOnce) {
  Animator* animator = Make("Character", kCharacter);
  // Wave plays the jump's clip but has no transition out, so its time can run past the end. Unlike
  // a state entered by a transition within a step, it moves on in the very next frame and reaches
  // 0.3 s in frame 3.
  animator->Play("Wave");  // between frames: it runs from the next one
  Tick(3);
  EXPECT_THAT(journal_, ElementsAre("End@3"));
  // Exactly 1 is not yet finished for a script that tests for more than 1; that takes one frame
  // more, at 0.4 / 0.3.
  EXPECT_DOUBLE_EQ(animator->normalizedTime(), 1);
  Tick();
  EXPECT_GT(animator->normalizedTime(), 1);
  EXPECT_FALSE(animator->isInTransition());
  // Ten frames in all make 1.0 s. The time goes on growing past the clip's end, but the event at
  // 0.3 s has been passed and does not return without a loop.
  Tick(6);
  EXPECT_THAT(journal_, ElementsAre("End@3"));
  EXPECT_NEAR(animator->normalizedTime(), 1.0 / 0.3, 1e-9);
  EXPECT_DOUBLE_EQ(animator->currentStateLength(), 0.3);
}

// Plays its state in every Update, as the car ride's intro asks for its arrival each frame.
class PlayEveryFrame : public Component {
 public:
  explicit PlayEveryFrame(std::string state) : state_(std::move(state)) {}

 protected:
  // Asks without looking at the current state, so the tests see how Play treats a repeated
  // request, for a state that exists and for one that does not.
  void Update() override { gameObject().GetComponent<Animator>()->Play(state_); }

 private:
  std::string state_;
};

TEST_F(AnimatorTest, PlayingTheCurrentStateAgainDoesNotRestartIt) {
  Animator* animator = Make("Character", kCharacter);
  animator->gameObject().AddComponent<PlayEveryFrame>("Wave");
  Tick(5);  // entered in frame 1's Update, it runs from frame 2
  EXPECT_EQ(animator->currentStateName(), "Wave");
  // Four steps of 0.1 s. Had each Play started the state over, the time would never have grown and
  // End would not have fired.
  EXPECT_DOUBLE_EQ(animator->currentStateTime(), 0.4);
  EXPECT_THAT(journal_, ElementsAre("End@4"));

  // Another state and back: a new start.
  animator->Play("Idle");
  animator->Play("Wave");
  EXPECT_DOUBLE_EQ(animator->currentStateTime(), 0);
}

TEST_F(AnimatorTest, MissingStateOrParameterIsLoggedOnceAndChangesNothing) {
  LogCapture log;
  Animator* animator = Make("Character", kCharacter);
  // Asks for the unknown state once in each of the five frames, so a count of one shows that
  // repeats are kept quiet.
  animator->gameObject().AddComponent<PlayEveryFrame>("Fly");
  Tick(5);
  animator->SetBool("Run", true);
  animator->SetBool("Run", true);
  // "Walk" exists but is a bool: a write of the wrong type gets its own message, different from
  // that of a missing name.
  animator->SetFloat("Walk", 1);
  EXPECT_FALSE(animator->GetBool("Run"));
  EXPECT_EQ(animator->currentStateName(), "Idle");
  EXPECT_EQ(log.Count("Animator on 'Tamsi': no state \"Fly\""), 1);
  EXPECT_EQ(log.Count("Animator on 'Tamsi': no parameter \"Run\""), 1);
  EXPECT_EQ(log.Count("Animator on 'Tamsi': parameter \"Walk\" is not a float"), 1);
  // Three distinct problems, three lines. The GetBool above also asks for the missing "Run" and
  // answers false, but adds nothing because that name has been reported already.
  EXPECT_EQ(log.Entries(LogLevel::Error).size(), 3u);
}

TEST_F(AnimatorTest, ConditionsTestTheirParameters) {
  AddController("Conditions", R"({
    "parameters": [{"name": "Flag", "type": "bool"}, {"name": "Level", "type": "float"},
                   {"name": "Trick", "type": "int"}],
    "layers": [{"states": [
      {"name": "Idle", "transitions": [
        {"to": "A", "conditions": [{"parameter": "Flag"}]},
        {"to": "B", "conditions": [{"parameter": "Level", "mode": "greater", "threshold": 2.5}]},
        {"to": "C", "conditions": [{"parameter": "Level", "mode": "less", "threshold": -1}]},
        {"to": "D", "conditions": [{"parameter": "Trick", "mode": "equals", "threshold": 3}]},
        {"to": "E", "conditions": [{"parameter": "Trick", "mode": "notEqual", "threshold": 0},
                                   {"parameter": "Flag", "mode": "ifNot"}]}]},
      {"name": "A"}, {"name": "B"}, {"name": "C"}, {"name": "D"}, {"name": "E"}
    ]}]
  })");
  struct Case {
    const char* what;
    std::function<void(Animator&)> set;
    const char* state;
  };
  // Comparisons are strict: a level of exactly 2.5 is not greater than 2.5. Trick at 3 satisfies
  // both D and E, and D wins by standing first; at 5 only E holds, which needs both of its
  // conditions. With nothing set Trick is 0, so E stays shut although Flag is off.
  const Case cases[] = {
      {"nothing set", [](Animator&) {}, "Idle"},
      {"bool", [](Animator& a) { a.SetBool("Flag", true); }, "A"},
      {"float above", [](Animator& a) { a.SetFloat("Level", 3); }, "B"},
      {"float at the threshold", [](Animator& a) { a.SetFloat("Level", 2.5f); }, "Idle"},
      {"float below", [](Animator& a) { a.SetFloat("Level", -2); }, "C"},
      {"int equal", [](Animator& a) { a.SetInteger("Trick", 3); }, "D"},
      {"int other", [](Animator& a) { a.SetInteger("Trick", 5); }, "E"},
  };
  for (const Case& c : cases) {
    // A new animator for each case, so parameters start from their defaults and nothing set by an
    // earlier case carries over.
    auto* animator = GameObject::Create(c.what)->AddComponent<Animator>();
    animator->SetController("Conditions");
    c.set(*animator);
    Tick();
    EXPECT_EQ(animator->currentStateName(), c.state) << c.what;
  }
}

// On a looping state an exit time below 1 is a moment of every loop: conditions that come true
// after it wait for the next loop's.
TEST_F(AnimatorTest, ExitTimeOnALoopingStateIsTestedOncePerLoop) {
  Animator* animator = Make("Spin", R"({
    "parameters": [{"name": "Stop", "type": "bool"}],
    "clips": {"spin": {"length": 1, "loop": true}},
    "layers": [{"states": [
      {"name": "Spin", "clip": "spin", "transitions": [
        {"to": "Rest", "exitTime": 0.5, "conditions": [{"parameter": "Stop"}]}]},
      {"name": "Rest"}]}]
  })");
  // Stands at 0.7 s, already past this loop's 0.5 s when the bool is set. Seven more frames reach
  // 1.4 s with the condition true all along, and the state still stays; the frame after passes 1.5
  // s, the same point in the second loop.
  Tick(7);
  animator->SetBool("Stop", true);
  Tick(7);
  EXPECT_EQ(animator->currentStateName(), "Spin");
  Tick();  // 1.5 s
  EXPECT_EQ(animator->currentStateName(), "Rest");
}

// During a transition the state being left stays current while the new one already plays.
TEST_F(AnimatorTest, TransitionWithADurationReportsItselfUntilItEnds) {
  Animator* animator = Make("Blend", R"({
    "parameters": [{"name": "Go", "type": "trigger"}],
    "clips": {"a": {"length": 1, "loop": true}, "b": {"length": 1,
              "events": [{"time": 0.1, "function": "Mid"}]}},
    "layers": [{"states": [
      {"name": "A", "clip": "a", "transitions": [
        {"to": "B", "duration": 0.2, "conditions": [{"parameter": "Go"}]}]},
      {"name": "B", "clip": "b"}]}]
  })");
  // The first frame starts the 0.2 s transition with B at 0. The second brings B to 0.1 s, where
  // its event fires although A is still the current state. The third reaches 0.2 s and makes B
  // current.
  animator->SetTrigger("Go");
  Tick();
  EXPECT_TRUE(animator->isInTransition());
  EXPECT_EQ(animator->currentStateName(), "A");
  EXPECT_EQ(animator->nextStateName(), "B");
  Tick();
  EXPECT_THAT(journal_, ElementsAre("Mid@2"));
  EXPECT_TRUE(animator->isInTransition());
  Tick();
  EXPECT_FALSE(animator->isInTransition());
  EXPECT_EQ(animator->currentStateName(), "B");
  // B's time is counted from the start of the transition, not from the moment B becomes current,
  // so it arrives here with 0.2 s played.
  EXPECT_DOUBLE_EQ(animator->normalizedTime(), 0.2);
}

TEST_F(AnimatorTest, AnimatorAndStateSpeedsScaleTime) {
  struct Case {
    float speed;
    const char* state;
    double after_three_frames;
  };
  // Expected time is 3 frames * 0.1 s * animator speed * state speed: 0.3 * 2 * 1 = 0.6 and 0.3 *
  // 2 * 0.5 = 0.3. A negative animator speed does not play backwards; the state stands still as at
  // 0.
  for (const Case& c :
       {Case{2, "Wave", 0.6}, Case{2, "SlowWave", 0.3}, Case{0, "Wave", 0}, Case{-1, "Wave", 0}}) {
    Animator* animator = Make("Character", kCharacter);
    animator->speed = c.speed;
    animator->Play(c.state);
    Tick(3);
    EXPECT_DOUBLE_EQ(animator->currentStateTime(), c.after_three_frames)
        << c.state << " at " << c.speed;
  }
}

// Switched off, an animator holds where it is; a hidden object starts over when shown.
TEST_F(AnimatorTest, DisabledAnimatorHoldsAndADeactivatedOneStartsAgain) {
  Animator* animator = Make("Character", kCharacter);
  animator->SetBool("Walk", true);
  animator->SetFloat("Speed", 4);
  // The first frame enters the walk at 0, so three frames give 0.2 s. The five frames spent
  // disabled add nothing, and the first one after goes on to 0.3 s.
  Tick(3);
  animator->set_enabled(false);
  Tick(5);
  EXPECT_EQ(animator->currentStateName(), "Walk");
  EXPECT_DOUBLE_EQ(animator->currentStateTime(), 0.2);
  animator->set_enabled(true);
  Tick();
  EXPECT_DOUBLE_EQ(animator->currentStateTime(), 0.3);

  // Unlike disabling, this resets the parameters along with the state: Walk is off again and Speed
  // returns from 4 to the record's default of 1.5. It is done by the time SetActive returns, with
  // no frame needed.
  animator->gameObject().SetActive(false);
  animator->gameObject().SetActive(true);
  EXPECT_EQ(animator->currentStateName(), "Idle");
  EXPECT_FALSE(animator->GetBool("Walk"));
  EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 1.5f);
}

TEST_F(AnimatorTest, EventArgumentsReachTheParametersThatFitThem) {
  LogCapture log;
  Make("Talk", R"({
    "clips": {"talk": {"length": 1, "events": [
      {"time": 0.1, "function": "Say", "argument": "hello"},
      {"time": 0.2, "function": "Count", "argument": 3},
      {"time": 0.3, "function": "Count", "argument": 2.5},
      {"time": 0.4, "function": "Say"},
      {"time": 0.5, "function": "Mid", "argument": 7}]}},
    "layers": [{"states": [{"name": "Talk", "clip": "talk"}]}]
  })");
  Tick(5);
  // Frame 3 is absent because 2.5 does not fit an int: Count is not called and the log line is
  // written instead. An event without an argument gives a text parameter an empty text, and a
  // method that takes nothing is called even if the event carries an argument.
  EXPECT_THAT(journal_, ElementsAre("Say hello@1", "Count 3@2", "Say @4", "Mid@5"));
  EXPECT_TRUE(log.Contains("The argument does not fit \"Count\" of EventLog on 'Tamsi'"));
}

TEST_F(AnimatorTest, EventNoComponentListsIsLoggedOncePerAnimator) {
  LogCapture log;
  Make("Lonely", R"({
    "clips": {"loop": {"length": 0.2, "loop": true,
                       "events": [{"time": 0.1, "function": "Nobody"}]}},
    "layers": [{"states": [{"name": "Loop", "clip": "loop"}]}]
  })");
  // One second passes the event at 0.1, 0.3, 0.5, 0.7 and 0.9 s, five times in all, for a single
  // line.
  Tick(10);
  EXPECT_EQ(log.Count("Animator on 'Tamsi': event \"Nobody\" of clip 'loop' reaches no component"),
            1);
}

// An event that plays a state or hides its object ends that animator's frame: the events after
// it are not fired from a state that is no longer current.
TEST_F(AnimatorTest, EventThatChangesTheAnimatorEndsItsStep) {
  // Both clips put two events at the same time, so they fall due in one step and run in the order
  // listed. The second would show in the journal if the step went on after the first.
  Animator* animator = Make("Scripted", R"({
    "clips": {"play": {"length": 1, "events": [{"time": 0.1, "function": "PlayIdle"},
                                              {"time": 0.1, "function": "Mid"}]},
              "hide": {"length": 1, "events": [{"time": 0.1, "function": "Hide"},
                                              {"time": 0.1, "function": "End"}]}},
    "layers": [{"default": "Plays", "states": [
      {"name": "Idle"}, {"name": "Plays", "clip": "play"}, {"name": "Hides", "clip": "hide"}]}]
  })");
  Tick();
  EXPECT_THAT(journal_, ElementsAre("PlayIdle@1"));
  EXPECT_EQ(animator->currentStateName(), "Idle");

  animator->Play("Hides");
  // The first of these frames fires Hide at 0.1 s. The object is inactive in the second, so
  // neither End nor another Hide follows.
  Tick(2);
  EXPECT_THAT(journal_, ElementsAre("PlayIdle@1", "Hide@2"));
  EXPECT_FALSE(animator->gameObject().activeSelf());
  animator->gameObject().SetActive(true);
  EXPECT_EQ(animator->currentStateName(), "Plays") << "shown again, it starts over";
}

TEST_F(AnimatorTest, LayersPlayTheirOwnStates) {
  Animator* animator = Make("Face", R"({
    "clips": {"blink": {"length": 0.3, "loop": true,
                        "events": [{"time": 0.1, "function": "Mid"}]}},
    "layers": [{"name": "Base", "states": [{"name": "Idle"}]},
               {"name": "Face", "default": "Blink",
                "states": [{"name": "Smile"}, {"name": "Blink", "clip": "blink"}]}]
  })");
  // Frame 1 passes the blink at 0.1 s and frame 4 the same point one loop later, at 0.4 s. The
  // layer starts in Blink because its record names it as default, though Smile is listed first.
  Tick(4);
  EXPECT_EQ(animator->layerCount(), 2);
  EXPECT_EQ(animator->currentStateName(1), "Blink");
  EXPECT_NEAR(animator->normalizedTime(1), 0.4 / 0.3, 1e-9);
  EXPECT_THAT(journal_, ElementsAre("Mid@1", "Mid@4"));
  // The second argument picks the layer. State names belong to their layer: Smile is known to
  // layer 1 only, and layer 0 keeps playing Idle.
  animator->Play("Smile", 1);
  EXPECT_EQ(animator->currentStateName(1), "Smile");
  EXPECT_EQ(animator->currentStateName(0), "Idle");
  EXPECT_FALSE(animator->HasState("Smile", 0));
}

TEST_F(AnimatorTest, ControllerIsCheckedWhenItLoadsEachProblemOneLine) {
  LogCapture log;
  Animator* animator = Make("Faulty", R"({
    "parameters": [{"name": "Walk", "type": "bool"}, {"name": "Walk", "type": "float"},
                   {"name": "Level", "type": "float"}],
    "clips": {"bad": {"length": 0},
              "short": {"length": 0.5, "events": [{"time": 0.7, "function": "Late"},
                                                 {"time": 0.1, "function": ""}]}},
    "layers": [
      {"name": "Base", "default": "Missing", "states": [
        {"name": "Idle", "clip": "nope", "transitions": [
          {"to": "Nowhere", "conditions": [{"parameter": "Walk"}]},
          {"to": "Run", "conditions": [{"parameter": "Ghost"}]},
          {"to": "Run", "conditions": [{"parameter": "Level"}]},
          {"to": "Run"},
          {"to": "Run", "conditions": [{"parameter": "Walk"}]}]},
        {"name": "Run", "clip": "short"},
        {"name": "Run"}]},
      {"name": "Empty", "states": []}]
  })");
  const std::string c = "Animator controller 'Faulty': ";
  for (const std::string& line : {
           c + "parameter 'Walk' is defined twice; the second is left out",
           c + "clip 'bad' has length 0; a clip needs a length of a microsecond or more, so it "
               "is left out",
           c + "clip 'short': event 'Late' at 0.7 s lies outside the clip (0.5 s); it is left out",
           c + "clip 'short': an event without a function is left out",
           c + "layer 'Base': state 'Run' is defined twice; the second is left out",
           c + "layer 'Base' has no default state 'Missing'; it starts in 'Idle'",
           c + "state 'Idle' names a missing clip 'nope'; it plays as an empty state",
           c + "transition from 'Idle' to missing state 'Nowhere' is left out",
           c + "transition from 'Idle' to 'Run' tests missing parameter 'Ghost'; it is left out",
           c + "transition from 'Idle' to 'Run' tests 'Level' in a way its type does not allow; "
               "it is left out",
           c + "transition from 'Idle' to 'Run' has neither a condition nor an exit time; it is "
               "left out",
           c + "layer 'Empty' has no states; it is left out",
       }) {
    EXPECT_EQ(log.Count(line), 1) << line;
  }
  // Together with the single counts above, this total shows that no problem is reported in two
  // ways and that no further line appears.
  EXPECT_EQ(log.Entries(LogLevel::Error).size(), 12u);

  // What is left plays.
  EXPECT_EQ(animator->layerCount(), 1);
  // The first usable state stands in for the missing default. The bool set next still works
  // because the first definition of Walk was kept, not the float that came second, and it opens
  // the one transition to Run that survived the check.
  EXPECT_EQ(animator->currentStateName(), "Idle");
  animator->SetBool("Walk", true);
  Tick(6);
  EXPECT_EQ(animator->currentStateName(), "Run");
  EXPECT_TRUE(journal_.empty());
}

TEST_F(AnimatorTest, MissingControllerIsLoggedOnceAndEachUserOnceAndLeavesTheAnimatorEmpty) {
  LogCapture log;
  auto* first = GameObject::Create("A")->AddComponent<Animator>();
  auto* second = GameObject::Create("B")->AddComponent<Animator>();
  first->SetController("NoSuchController");
  second->SetController("NoSuchController");
  // The library reports the missing resource once, however many animators ask for it. The lines of
  // the animators themselves are counted apart, further down.
  EXPECT_EQ(log.Count("Animator controller 'NoSuchController': no resource at"), 1);
  EXPECT_EQ(first->controller(), nullptr);
  EXPECT_EQ(first->currentStateName(), "");
  // Each user of the controller says so once, whatever it is asked.
  first->Play("Idle");
  first->Play("Walk");
  first->SetBool("Open", true);
  first->GetFloat("Speed");
  second->SetTrigger("Hit");
  Tick();
  EXPECT_EQ(log.Count("Animator on 'A' has no controller (NoSuchController); what it is asked to "
                      "play or set is ignored"),
            1);
  // Matches on the start of the line, so it covers whatever B might have logged. Its single line
  // comes from SetTrigger; A having complained earlier does not silence B.
  EXPECT_EQ(log.Count("Animator on 'B'"), 1);

  // A packaged one is read once and shared.
  first->SetController("WarningPanel");
  second->SetController("WarningPanel");
  EXPECT_NE(first->controller(), nullptr);
  EXPECT_EQ(first->controller(), second->controller());
}

// A damaged record among the packaged ones: one line names its file and field, then one line
// for each object that uses it, however much the game asks of them.
TEST(AnimatorControllerFile, ADamagedRecordIsOneLineAndEachUserOneMore) {
  // Declared before the engine, so it is destroyed after it and the folder exists for as long as
  // the engine may read from it.
  TemporaryFolder resources("animators");
  WriteFile(resources / "Animators" / "Broken.json",
            R"({"layers": [{"states": [{"name": "Idle", "speed": 1e15}]}]})");
  EngineOptions options;
  options.resources_folder = resources.path();
  Engine engine(options);
  // Capturing starts once the engine is up, so lines from its start are not part of the total
  // below.
  LogCapture log;
  for (const char* name : {"Tamsi", "Ferlo", "Mama"}) {
    auto* animator = GameObject::Create(name)->AddComponent<Animator>();
    animator->SetController("Broken");
    animator->Play("Idle");
    animator->SetBool("Walk", true);
    animator->SetTrigger("Jump");
  }
  for (int i = 0; i < 10; ++i)
    engine.Tick(1.0 / 60);
  EXPECT_EQ(log.Count("Animator controller 'Broken': record Animators/Broken: "
                      "layers[0].states[0].speed is 1e+15, out of range -100 to 100"),
            1);
  // One line for the record and one for each of the three objects, although each object asked
  // three times and ten frames went by.
  EXPECT_EQ(log.Entries().size(), 4u);
}

// A caller that names a missing controller itself asks without a line of the library's, and a
// missing record is not remembered: the library's own users still hear of it. A damaged record
// is the library's line either way, and one reading serves both kinds of request.
TEST(AnimatorControllerFile, AskedIfPackagedAMissingRecordIsQuietAndADamagedOneIsNot) {
  TemporaryFolder resources("animators");
  WriteFile(resources / "Animators" / "Door.json",
            R"({"layers": [{"states": [{"name": "Shut"}]}]})");
  WriteFile(resources / "Animators" / "Broken.json",
            R"({"layers": [{"states": [{"name": "Idle", "speed": 1e15}]}]})");
  EngineOptions options;
  options.resources_folder = resources.path();
  Engine engine(options);
  // Fetched only now because the library in use is the one that came with the engine built above.
  AnimatorControllers& library = AnimatorControllers::Current();
  LogCapture log;

  EXPECT_EQ(library.GetIfPackaged("Gate"), nullptr);
  EXPECT_EQ(library.GetIfPackaged("Gate"), nullptr);
  EXPECT_TRUE(log.Entries().empty());
  EXPECT_EQ(library.Get("Gate"), nullptr);
  EXPECT_EQ(log.Count("Animator controller 'Gate': no resource at"), 1);

  // The quiet request comes first on purpose of the count: the damaged record is reported even
  // though the caller asked softly, and the ordinary Get after it adds no second line.
  EXPECT_EQ(library.GetIfPackaged("Broken"), nullptr);
  EXPECT_EQ(library.Get("Broken"), nullptr);
  EXPECT_EQ(log.Count("Animator controller 'Broken': record Animators/Broken: "), 1);
  EXPECT_EQ(log.Entries().size(), 2u);

  const auto door = library.GetIfPackaged("Door");
  ASSERT_NE(door, nullptr);
  // The record has no name of its own; the controller takes the name it was asked for by.
  EXPECT_EQ(door->name, "Door");
  // Kept: the file is not read again, so a changed file changes nothing.
  std::filesystem::remove(resources / "Animators" / "Door.json");
  EXPECT_EQ(library.Get("Door"), door);
  EXPECT_EQ(library.GetIfPackaged("Door"), door);
}

TEST(AnimatorControllerReader, AFieldOfTheWrongKindOrOutOfRangeRefusesTheRecordWithItsPlace) {
  struct Case {
    const char* record;
    const char* error;
  };
  // Reading stops at the first fault: the record with both exitTime 1e18 and duration -2 reports
  // just exitTime. A length of 0 is within the reader's range and is turned down only later, when
  // the controller is linked, so it has no case here.
  const Case cases[] = {
      {"[]", "the record is not an object"},
      {R"({"layers": {}})", "layers is not a list"},
      {R"({"layers": [{"states": [{"name": 3}]}]})", "layers[0].states[0].name is not a text"},
      {R"({"parameters": [{"name": "A", "type": "colour"}]})",
       "parameters[0].type is \"colour\", not one of float, int, bool, trigger"},
      {R"({"clips": {"a": {"length": "long"}}})", "clips.a.length is not a number"},
      {R"({"clips": {"a": {"length": 1, "loop": 1}}})", "clips.a.loop is not true or false"},
      {R"({"layers": [{"states": [{"name": "A", "transitions": [{"to": "A",
           "conditions": [{"parameter": "x", "mode": "maybe"}]}]}]}]})",
       "layers[0].states[0].transitions[0].conditions[0].mode is \"maybe\", not one of if, "
       "ifNot, greater, less, equals, notEqual"},
      {R"({"clips": {"a": {"length": 1, "events": [{"function": "f", "argument": [1]}]}}})",
       "clips.a.events[0].argument is not a number or a text"},
      // Numbers that would overflow the animator's clocks or fit no parameter.
      {R"({"layers": [{"states": [{"name": "A"}, {"name": "B", "speed": 1e15}]}]})",
       "layers[0].states[1].speed is 1e+15, out of range -100 to 100"},
      {R"({"clips": {"a": {"length": 1e15}}})", "clips.a.length is 1e+15, out of range 0 to 3600"},
      {R"({"clips": {"a": {"length": -1}}})", "clips.a.length is -1, out of range 0 to 3600"},
      {R"({"clips": {"a": {"length": 1, "events": [{"time": 1e300, "function": "f"}]}}})",
       "clips.a.events[0].time is 1e+300, out of range 0 to 3600"},
      {R"({"clips": {"a": {"length": 1, "events": [{"function": "f", "argument": 1e40}]}}})",
       "clips.a.events[0].argument is 1e+40, out of range -1e+09 to 1e+09"},
      {R"({"clips": {"a": {"length": 1, "events": [{"function": "f", "argument": 4294967296}]}}})",
       "clips.a.events[0].argument is 4.29497e+09, out of range -1e+09 to 1e+09"},
      {R"({"parameters": [{"name": "N", "type": "int", "default": 3e9}]})",
       "parameters[0].default is 3e+09, out of range -1e+09 to 1e+09"},
      {R"({"layers": [{"states": [{"name": "A", "transitions": [{"to": "A", "exitTime": 1e18,
           "duration": -2}]}]}]})",
       "layers[0].states[0].transitions[0].exitTime is 1e+18, out of range 0 to 1000"},
      {R"({"layers": [{"anyState": [{"to": "A", "duration": 1e7}]}]})",
       "layers[0].anyState[0].duration is 1e+07, out of range 0 to 3600"},
      {R"({"layers": [{"states": [{"name": "A", "transitions": [{"to": "A", "conditions":
           [{"parameter": "x", "mode": "greater", "threshold": -1e20}]}]}]}]})",
       "layers[0].states[0].transitions[0].conditions[0].threshold is -1e+20, out of range -1e+09 "
       "to 1e+09"},
  };
  for (const Case& c : cases) {
    // The texts are all well-formed JSON, so a refusal comes from the reader's own checks and not
    // from the parser.
    Result<AnimatorController> read = ReadAnimatorController(nlohmann::json::parse(c.record));
    // Has to be an ASSERT: the lines below read the error, which is there only if the read failed.
    ASSERT_FALSE(read) << c.record;
    EXPECT_EQ(read.error().code, ErrorCode::Corrupt);
    EXPECT_EQ(read.error().message, c.error);
  }
}

TEST(AnimatorControllerReader, ControllerWithoutAUsableLayerIsRefused) {
  LogCapture log;
  AnimatorController controller;
  controller.name = "Bare";
  // Linking takes the controller over and usually just leaves out faulty parts. With no layer left
  // there is nothing to play, so the result is null rather than an empty controller.
  EXPECT_EQ(LinkController(std::move(controller)), nullptr);
  EXPECT_TRUE(
      log.Contains("Animator controller 'Bare': no layer with states; the controller is not used"));
}

}  // namespace
}  // namespace engine::testing
