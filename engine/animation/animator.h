// An animator: a state machine per layer over a controller (engine/animation/animator_controller.h)
// that packaged data describes, with bool, int, float and trigger parameters and clips whose events
// call methods by name on the object's components (engine/objects/named_methods.h).
//
// Animators advance in the frame's animation phase, after Update, the routines and the timed
// calls and before LateUpdate (engine/engine.h), by the frame's game time (Normal) or real time
// (UnscaledTime), times `speed` and the state's speed. In each phase a layer's current state
// advances, the events its clip passed fire in time order (once per loop of a looping clip),
// and then at most one transition is taken (any-state transitions first, then the state's, in
// their order). A state entered during a frame starts at time 0 and first advances in the next
// frame's phase; its events at time 0 fire in the first phase after it was entered. Normalised
// time is the state's time over its clip's length and keeps counting past 1 (its whole part is
// the number of plays done), so a state has finished once it is above 1. After each phase, a
// layer whose state's clip has opacity keys sets the opacity of every sprite on the animator's
// object (engine/objects/sprite_renderer.h) to the curve's value at the state's time, and its
// motion curves set the position, scale, rotation and colour of the object or the child each
// names (engine/animation/animator_controller.h, CurveKind): during a transition blended from
// the state left to the one entered as the transition runs, the entered one alone where the one
// left has no such curve; a later layer's over an earlier one's, colour before opacity. With
// applyRootMotion on, the position curve of the object's own moves it by what the curve moved
// since the last phase (each loop of a looping clip adding its whole way), mirrored by the sign
// of its scale, so code that walks it too adds its own way; every other curve sets its values.
//
// Play(state) jumps to a state at once, leaving any transition; playing the current state again
// does not restart it. Triggers stay set until a transition uses them or they are reset.
// Disabling the animator holds it where it is; deactivating its object forgets its state and
// parameters, so it starts again in its default state when the object is shown. Problems (a
// missing state, parameter, controller or event receiver) are logged once per animator and
// name, never more, and leave the animator as it was.
//
//   auto* animator = book->AddComponent<engine::Animator>();
//   animator->SetController("MainMenuBook");   // content/resources/Animators/MainMenuBook.json
//   animator->Play("Start_book_menu");
//   animator->SetBool("Walk", true);
//   if (animator->normalizedTime() > 1 && !animator->isInTransition()) { ... }
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/memory/kept_answer.h"
#include "engine/objects/cloneable.h"
#include "engine/objects/component.h"

namespace engine {

class SpriteRenderer;

enum class AnimatorUpdateMode { Normal, UnscaledTime };

class Animator : public Cloneable<Animator> {
 public:
  Animator();
  // A copy (engine/objects/clone.h) has the same controller and settings and starts in the default
  // states, with every parameter at its default.
  Animator(const Animator& other);

  AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
  // Multiplies the time of every state; below 0 counts as 0.
  float speed = 1;
  // Whether the clip's own position curve moves the object by its way (see above) rather than
  // placing it.
  bool applyRootMotion = false;

  // The controller packaged as "Animators/<name>", read once per engine; a missing or unusable
  // one is logged and leaves the animator without a controller. Every layer starts in its
  // default state, every parameter at its default.
  void SetController(std::string_view name);
  void SetController(std::shared_ptr<const AnimatorController> controller);
  const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }

  // Jumps to `state` on `layer` at time 0, unless it is the current state already.
  void Play(std::string_view state, int layer = 0);
  bool HasState(std::string_view state, int layer = 0) const;

  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  void SetInteger(std::string_view name, int value);
  int GetInteger(std::string_view name) const;
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  bool IsTriggerSet(std::string_view name) const;

  int layerCount() const { return static_cast<int>(layers_.size()); }
  // The current state's name on `layer`; empty without a controller. During a transition the
  // state being left is still the current one.
  const std::string& currentStateName(int layer = 0) const;
  // The state entered by the transition under way, or empty.
  const std::string& nextStateName(int layer = 0) const;
  // Seconds the current state has run (its speed included), its clip's length (1 s for an
  // empty state), and the first over the second.
  double currentStateTime(int layer = 0) const;
  double currentStateLength(int layer = 0) const;
  double normalizedTime(int layer = 0) const;
  bool isInTransition(int layer = 0) const;
  // Whether it sleeps through its steps for now: nothing but time passes for it until a known
  // point, so its steps cost almost nothing. What it answers is the same either way.
  bool asleep() const { return asleep_; }

  // The engine's animation phase (Animators, which alone calls it and may then let the animator
  // sleep): advances by the frame's `game_delta_us` or `real_delta_us`, as the update mode says.
  void Step(int64_t frame, int64_t game_delta_us, int64_t real_delta_us);

  // Most animation events one animator fires in one phase; the rest are dropped (logged).
  static constexpr int kMaxEventsPerStep = 1000;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Layer {
    int state = -1;
    int64_t time_us = 0;
    int64_t entered_frame = 0;
    bool fresh = true;  // not advanced since it was entered: its events at 0 are still due
    // The transition under way: where it goes, how long it has run and lasts.
    int next = -1;
    int64_t next_time_us = 0;
    bool next_fresh = true;
    int64_t transition_us = 0;
    int64_t transition_length_us = 0;
    // The values_version_ at which no transition of the state without an exit time could be
    // taken; 0 when not looked at since the state was entered.
    uint64_t quiet_at = 0;
    // While the steady plan holds (see StepSteady): the state time from which a step may fire
    // an event or take a transition, and the state's speed. A state entered starts at 0, so its
    // first step is a full one.
    int64_t calm_until_us = 0;
    double speed = 1;
    // Root motion: the state whose position curve moved the object last (-1: none since the
    // layer entered a state) and its time then.
    int root_state = -1;
    int64_t root_time_us = 0;
  };

  void Restart();
  // A step of an animator in a steady state: while no parameter was written since the plan was
  // made and no layer's time reaches its calm_until_us (which entering a state clears), a step
  // only moves the layers' clocks. False (nothing done) otherwise.
  bool StepSteady(int64_t delta_us);
  // Sets what the current states' motion curves set; called only for a controller with one.
  void ApplyMotion(const AnimatorController& controller);
  // Sets the sprites' opacity as the steady plan says; a curve that has ended is fixed at its
  // value from then on.
  void SetSteadyOpacity();
  // After a steady step of a sleepable plan: sleeps when the steps to come would only move the
  // layers' clocks by the clock's time and set a fixed opacity (see asleep_).
  void MaySleep();
  // The animation phase's look at an animator asleep (inline, below): true when it sleeps
  // through this phase's step, its fixed opacity set again; false when it is awake or has just
  // woken (it was due, or its speed or update mode changed), and takes the step.
  bool SleepsThrough(int64_t game_total_us, int64_t real_total_us);
  // Ends a sleep: the layers' times move on by the clock's time stepped through since.
  void Wake();
  // The microseconds the layers' times stand behind while asleep; 0 when awake.
  int64_t Slept() const;
  // The step in full: advance, events, transitions, opacity, and a new steady plan.
  void StepFull(int64_t frame, int64_t delta);
  // Makes the steady plan at the end of a full step, when every layer is in a state that no
  // step can leave before its time reaches a known point.
  void PlanSteady(const AnimatorController& controller);
  // The first state time after `time_us` at which `transition` (one of `state`'s own, or else an
  // any-state one) may be taken at the parameters' values, or the largest time when none.
  int64_t NextExit(const AnimatorTransition& transition, const AnimatorState& state, bool own,
                   int64_t time_us) const;
  void Enter(Layer& layer, int state);
  // Advances the current state of a layer (or the one its transition enters) by `delta_us` and
  // fires the events its clip passed; false when an event changed the animator (it was played,
  // restarted, switched off or lost its object), which ends the step.
  bool Advance(const AnimatorController& controller, const AnimatorLayer& data, Layer& layer,
               bool next, int64_t delta_us);
  // Fires the clip's events in the state times (from_us, to_us], loop by loop.
  bool FireEvents(const AnimationClip& clip, int64_t from_us, int64_t to_us);
  // Takes the first transition that may be taken after the state ran from `from_us`, and fires
  // the entered state's events at 0; false when one of them changed the animator.
  bool TryTransitions(const AnimatorController& controller, int layer_index, int64_t from_us);
  // Whether `transition` (one of `state`'s own, or else an any-state one) may be taken.
  bool Eligible(const AnimatorTransition& transition, const AnimatorState& state, bool own,
                const Layer& layer, int64_t from_us) const;
  void TakeTriggers(const AnimatorController& controller, const AnimatorTransition& transition);
  // Sets the sprites' opacity from the current states' opacity curves, when they have any;
  // called only for a controller with a curve.
  void ApplyOpacity(const AnimatorController& controller);
  void SetSpritesOpacity(float opacity);

  // Writes a parameter's value; a write of another value counts in values_version_.
  void SetValue(int index, double value);
  // The parameter of that name and type, or -1 (logged once).
  int Parameter(std::string_view name, AnimatorParameterType type, const char* what) const;
  const Layer* LayerAt(int layer) const;
  const AnimatorState* CurrentState(int layer) const;
  // Logs `message` unless this animator logged it before.
  void LogOnce(const std::string& message) const;
  // Says once for this animator and clip that an event reached no component; an event said
  // already costs a look through the few said, and no text is made for it.
  void LogUnheard(const AnimationClip& clip, const AnimationEvent& event) const;
  // Says once for this animator that it has no controller, whatever it is asked: a controller
  // that could not be read has said why once already, so its users add one line each at most.
  void LogNoController() const;

  std::shared_ptr<const AnimatorController> controller_;
  std::string controller_name_;  // the name it was asked for, when it was asked by name
  std::vector<double> values_;
  // Counts every write of values_ (a set, a reset, a trigger used, a restart): it only grows.
  uint64_t values_version_ = 1;
  std::vector<Layer> layers_;
  // Counts every Play, restart and controller change, so a step notices one made by an event.
  uint64_t generation_ = 0;
  // The state Play found last, by layer and index in the controller; none while played_layer_
  // is -1.
  int played_layer_ = -1;
  int played_index_ = -1;
  bool forget_on_enable_ = false;
  int events_this_step_ = 0;
  // The sprites on the animator's object, in component order, that ApplyOpacity sets, as they
  // stood at the count of component changes kept with them (engine/objects/change_counts.h). A
  // component comes to or leaves an object only by a change that count counts (an add, a
  // destroy, a clone's attach), so while the count is the same the list is what a walk over the
  // object's components would find, and no pointer in it is gone.
  static constexpr size_t kSpritesRoom = 4;
  KeptAnswer<uint64_t, std::vector<SpriteRenderer*>> sprites_;
  // The steady plan, made at the values_version_ steady_version_ (0: none). A state is entered only
  // by a full step (which drops the plan) or with its layer's calm_until_us at 0, so while a steady
  // step is taken every layer is in the state the plan saw, with no transition under way. What sets
  // the sprites' opacity then is the curve of the last layer that has one (opacity_clip_, of layer
  // opacity_layer_, or none at -1), fixed at opacity_value_ when the curve can no longer change.
  uint64_t steady_version_ = 0;
  const AnimationClip* opacity_clip_ = nullptr;
  int opacity_layer_ = -1;
  bool opacity_fixed_ = false;
  float opacity_value_ = 0;
  bool moving_ = false;     // a layer's state has motion curves, while the steady plan holds
  bool sleepable_ = false;  // the plan moves nothing and every state runs at its own pace
  // Asleep: while the plan holds, a steady step of an animator at speed 1 whose states run at
  // their own pace moves every layer's time by the clock's delta, so until the clock's total
  // (Animators::Total) reaches wake_at_us_ the steps only move time and set a fixed opacity, if
  // any. The layers' times stand as they were at slept_at_us_ on the slept_mode_ clock; a read
  // adds what the clock stepped since, and anything that changes the animator (a parameter
  // written, a state played, a restart, a disable, another speed or update mode) wakes it first.
  bool asleep_ = false;
  AnimatorUpdateMode slept_mode_ = AnimatorUpdateMode::Normal;
  int64_t slept_at_us_ = 0;
  int64_t wake_at_us_ = 0;
  size_t list_index_ = 0;  // in the animation phase's list, set by Animators
  friend class Animators;
  mutable std::set<std::string, std::less<>> logged_;
  mutable std::vector<std::pair<std::string, std::string>> unheard_;  // clip and event said
  std::vector<const MotionCurve*> unplaced_;  // curves of a missing child said
};

inline bool Animator::SleepsThrough(int64_t game_total_us, int64_t real_total_us) {
  if (!asleep_)
    return false;
  const int64_t total =
      slept_mode_ == AnimatorUpdateMode::UnscaledTime ? real_total_us : game_total_us;
  if (total >= wake_at_us_ || speed != 1 || updateMode != slept_mode_) [[unlikely]] {
    Wake();
    return false;
  }
  if (opacity_clip_)
    SetSpritesOpacity(opacity_value_);
  return true;
}

}  // namespace engine
