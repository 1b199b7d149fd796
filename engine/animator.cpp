// The animator: its controller and parameters, then one animation phase step (advance, events,
// transitions), then the accessors.
#include "engine/animator.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/animator_controllers.h"
#include "engine/animators.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/named_calls.h"
#include "engine/sprite_renderer.h"
#include "engine/time.h"

namespace engine {
namespace {

// Runs a layered state machine over animation clips. Step moves each layer's clock, fires the clip
// events passed on the way, looks for a transition to begin, and last writes an opacity to the
// sprites. Clocks count whole microseconds, and parameters of all types sit in values_ as doubles.
// An event may call back into the animator, so Restart and Enter raise generation_, and the
// helpers return false to end the step once an event has changed, disabled or destroyed it.
const std::string kNoState;

// Rounds down where C++ division rounds toward zero, so times before 0 fall in loop -1: -1 over
// 1000 gives -1, not 0.
int64_t FloorDiv(int64_t a, int64_t b) {
  int64_t q = a / b;
  if (a % b != 0 && (a < 0) != (b < 0))
    --q;
  return q;
}

// A zero, negative or NaN factor stops the clock instead of running it backwards. Other results go
// to the nearest microsecond: 16667 at 0.5 gives 8334.
int64_t Scaled(int64_t us, double factor) {
  if (factor == 1)  // most animators and states run at their own pace: no rounding to do
    return us;
  return factor > 0 ? std::llround(static_cast<double>(us) * factor) : 0;
}

// If and IfNot read a set bool or trigger as 1 and a cleared one as 0. Greater and Less are
// strict, so a value on the threshold meets neither.
bool Holds(const AnimatorCondition& condition, double value) {
  switch (condition.mode) {
    case AnimatorConditionMode::If:
      return value != 0;
    case AnimatorConditionMode::IfNot:
      return value == 0;
    case AnimatorConditionMode::Greater:
      return value > condition.threshold;
    case AnimatorConditionMode::Less:
      return value < condition.threshold;
    case AnimatorConditionMode::Equals:
      return value == condition.threshold;
    case AnimatorConditionMode::NotEqual:
      return value != condition.threshold;
  }
  return false;
}

}  // namespace

// The copy shares the controller but not the progress: its parameters start at their defaults and
// its layers in their default states.
Animator::Animator(const Animator& other)
    : Cloneable(other),
      updateMode(other.updateMode),
      speed(other.speed),
      applyRootMotion(other.applyRootMotion) {
  SetController(other.controller_);
}

// The controller and the parameters.

void Animator::SetController(std::string_view name) {
  SetController(AnimatorControllers::Current().Get(name));
  // Stored after the call, because the other overload clears it. LogNoController adds it to its
  // message.
  controller_name_ = name;
}

// Null is accepted: Restart then leaves no parameters and no layers, and Step does nothing.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  controller_name_.clear();
  Restart();
}

void Animator::Restart() {
  // Raised before the null check, so a step whose event took the controller away also stops before
  // it touches the cleared layers.
  ++generation_;
  values_.clear();
  layers_.clear();
  if (!controller_)
    return;
  // Kept in the controller's parameter order, since conditions find their value here by
  // parameter_index.
  for (const AnimatorParameter& parameter : controller_->parameters)
    values_.push_back(parameter.default_value);
  layers_.resize(controller_->layers.size());
  for (size_t i = 0; i < layers_.size(); ++i)
    Enter(layers_[i], controller_->layers[i].default_index);
}

// Resetting the whole layer also drops a transition under way. The recorded frame keeps Step from
// moving the new state before the next frame.
void Animator::Enter(Layer& layer, int state) {
  layer = Layer{};
  layer.state = state;
  layer.entered_frame = Time::frameCount();
  ++generation_;
}

// Switches at once, without a blend. Playing the state that is already current changes nothing:
// its clock and a transition under way both carry on.
void Animator::Play(std::string_view state, int layer) {
  if (!controller_) {
    LogNoController();
    return;
  }
  if (layer < 0 || layer >= layerCount()) {
    LogOnce("Animator on '" + name() + "' has no layer " + std::to_string(layer));
    return;
  }
  const int index = controller_->FindState(layer, state);
  if (index < 0) {
    LogOnce("Animator on '" + name() + "': no state \"" + std::string(state) + "\"");
    return;
  }
  Layer& current = layers_[static_cast<size_t>(layer)];
  if (current.state != index)
    Enter(current, index);
}

bool Animator::HasState(std::string_view state, int layer) const {
  return controller_ && controller_->FindState(layer, state) >= 0;
}

// Every parameter accessor goes through this lookup. It gives an index into values_, or -1 after
// logging a missing controller, an unknown name or another type; setters then do nothing and
// getters return false or 0. Types are not converted, so GetFloat on an int parameter gives 0.
int Animator::Parameter(std::string_view name, AnimatorParameterType type, const char* what) const {
  if (!controller_) {
    LogNoController();
    return -1;
  }
  const int index = controller_->FindParameter(name);
  if (index < 0) {
    LogOnce("Animator on '" + this->name() + "': no parameter \"" + std::string(name) + "\"");
    return -1;
  }
  if (controller_->parameters[static_cast<size_t>(index)].type != type) {
    LogOnce("Animator on '" + this->name() + "': parameter \"" + std::string(name) +
            "\" is not a " + what);
    return -1;
  }
  return index;
}

void Animator::SetBool(std::string_view name, bool value) {
  if (int i = Parameter(name, AnimatorParameterType::Bool, "bool"); i >= 0)
    values_[static_cast<size_t>(i)] = value ? 1 : 0;
}

bool Animator::GetBool(std::string_view name) const {
  const int i = Parameter(name, AnimatorParameterType::Bool, "bool");
  return i >= 0 && values_[static_cast<size_t>(i)] != 0;
}

void Animator::SetFloat(std::string_view name, float value) {
  if (int i = Parameter(name, AnimatorParameterType::Float, "float"); i >= 0)
    values_[static_cast<size_t>(i)] = value;
}

float Animator::GetFloat(std::string_view name) const {
  const int i = Parameter(name, AnimatorParameterType::Float, "float");
  return i >= 0 ? static_cast<float>(values_[static_cast<size_t>(i)]) : 0.0f;
}

void Animator::SetInteger(std::string_view name, int value) {
  if (int i = Parameter(name, AnimatorParameterType::Int, "int"); i >= 0)
    values_[static_cast<size_t>(i)] = value;
}

int Animator::GetInteger(std::string_view name) const {
  const int i = Parameter(name, AnimatorParameterType::Int, "int");
  return i >= 0 ? static_cast<int>(values_[static_cast<size_t>(i)]) : 0;
}

// The trigger waits until a transition that tests it is taken, or ResetTrigger or Restart clears
// it. Setting it twice before then counts once.
void Animator::SetTrigger(std::string_view name) {
  if (int i = Parameter(name, AnimatorParameterType::Trigger, "trigger"); i >= 0)
    values_[static_cast<size_t>(i)] = 1;
}

void Animator::ResetTrigger(std::string_view name) {
  if (int i = Parameter(name, AnimatorParameterType::Trigger, "trigger"); i >= 0)
    values_[static_cast<size_t>(i)] = 0;
}

bool Animator::IsTriggerSet(std::string_view name) const {
  const int i = Parameter(name, AnimatorParameterType::Trigger, "trigger");
  return i >= 0 && values_[static_cast<size_t>(i)] != 0;
}

// Lifecycle: joining the animation phase; a hidden object forgets its state.

void Animator::Awake() {
  // No matching removal is needed: the list holds handles and drops those whose animator is gone.
  Animators::Current().Add(this);
}

void Animator::OnDisable() {
  // Disabling only the component leaves the object active, so the animator later resumes where it
  // stood.
  if (!gameObject().activeInHierarchy())
    forget_on_enable_ = true;
}

void Animator::OnEnable() {
  // The restart waits until now, so a hidden animator still reports its old state, and parameters
  // set while it was hidden return to their defaults.
  if (forget_on_enable_) {
    forget_on_enable_ = false;
    Restart();
  }
}

// One animation phase step.

void Animator::Step(int64_t frame, int64_t game_delta_us, int64_t real_delta_us) {
  if (!controller_)
    return;
  // Events may give the animator another controller: FireEvents keeps this one alive while they
  // run, and the step ends as soon as one of them changed the animator.
  const AnimatorController* const controller = controller_.get();
  // The animator's speed is applied here and the state's own in Advance. With speed 2 and a state
  // speed of 0.5, a 20000 us frame moves the clip by 20000 but a transition by 40000.
  const int64_t delta =
      Scaled(updateMode == AnimatorUpdateMode::UnscaledTime ? real_delta_us : game_delta_us, speed);
  // One count for all layers and for both states of a transition.
  events_this_step_ = 0;
  for (int i = 0; i < layerCount(); ++i) {
    Layer& layer = layers_[static_cast<size_t>(i)];
    // A state entered this frame gets a zero step, which still lets Advance fire its events at
    // time 0.
    const int64_t step = layer.entered_frame < frame ? delta : 0;
    // Read before Advance changes them: TryTransitions needs to know where this step began.
    const int64_t before = layer.time_us;
    const bool fresh = layer.fresh;
    // Nothing may be touched after false: an event may have rebuilt layers_, leaving the layer
    // reference dangling.
    if (!Advance(*controller, i, /*next=*/false, step))
      return;
    if (layer.next >= 0) {
      if (!Advance(*controller, i, /*next=*/true, step))
        return;
      layer.transition_us += step;
      // The next state takes over with the time it has already run. For a 100000 us transition in
      // steps of 40000, the third step reaches 120000 and ends it, and a next state at speed 1
      // carries on from 120000, not from 0.
      if (layer.transition_us >= layer.transition_length_us) {
        layer.state = layer.next;
        layer.time_us = layer.next_time_us;
        layer.fresh = layer.next_fresh;
        layer.next = -1;
      }
      continue;  // no other transition while one is under way
    }
    // A fresh state counts from 1 us before its start, so an exit time of 0 is passed on its first
    // step.
    if (!TryTransitions(*controller, i, fresh ? before - 1 : before))
      return;
  }
  ApplyOpacity(*controller);
}

// Layers are not mixed: the last one with a value wins. If no clip involved has a curve, the
// sprites keep their alpha.
void Animator::ApplyOpacity(const AnimatorController& controller) {
  std::optional<float> opacity;
  for (size_t i = 0; i < layers_.size() && i < controller.layers.size(); ++i) {
    const Layer& layer = layers_[i];
    const auto& states = controller.layers[i].states;
    // The curve's value for a state at its time, when its clip has a curve.
    const auto at = [&](int state, int64_t time_us) -> std::optional<float> {
      if (state < 0 || static_cast<size_t>(state) >= states.size())
        return std::nullopt;
      const int clip = states[static_cast<size_t>(state)].clip_index;
      if (clip < 0 || controller.clips[static_cast<size_t>(clip)].opacity.empty())
        return std::nullopt;
      return controller.clips[static_cast<size_t>(clip)].OpacityAt(static_cast<double>(time_us) /
                                                                   1e6);
    };
    std::optional<float> value = at(layer.state, layer.time_us);
    if (layer.next >= 0) {
      const std::optional<float> next = at(layer.next, layer.next_time_us);
      // A blend needs both curves: from 1 to 0, 50000 us into 200000 gives t = 0.25 and opacity
      // 0.75. If only the next state has a curve, its value applies from the start; if only the
      // current one has, that value holds until the transition ends.
      if (value && next && layer.transition_length_us > 0) {
        const float t = std::clamp(static_cast<float>(layer.transition_us) /
                                       static_cast<float>(layer.transition_length_us),
                                   0.0f, 1.0f);
        value = *value + (*next - *value) * t;
      } else if (next) {
        value = next;
      }
    }
    if (value)
      opacity = value;
  }
  if (!opacity)
    return;
  // Walked in place: a fading animator sets its sprites every frame.
  for (const auto& component : gameObject().components()) {
    if (auto* sprite = ComponentAs<SpriteRenderer>(component.get()))
      sprite->color.a = *opacity;
  }
}

// Moves one of the layer's two clocks, the incoming state's when next is true, and fires the
// events passed. A zero step is useful: it fires a fresh state's events at 0.
bool Animator::Advance(const AnimatorController& controller, int layer_index, bool next,
                       int64_t delta_us) {
  Layer& layer = layers_[static_cast<size_t>(layer_index)];
  const int state_index = next ? layer.next : layer.state;
  const AnimatorState& state =
      controller.layers[static_cast<size_t>(layer_index)].states[static_cast<size_t>(state_index)];
  int64_t& time = next ? layer.next_time_us : layer.time_us;
  bool& fresh = next ? layer.next_fresh : layer.fresh;
  // Starting at -1 puts 0 inside the range even when the step is zero.
  const int64_t from = fresh ? time - 1 : time;  // events in (from, to]
  time += Scaled(delta_us, state.speed);
  // Cleared before the events run, so the next step does not fire those at 0 again.
  fresh = false;
  if (state.clip_index < 0)
    return true;
  // The times go by value and the layer is not used afterwards, since an event may rebuild
  // layers_.
  return FireEvents(controller.clips[static_cast<size_t>(state.clip_index)], from, time);
}

// The range leaves out its start and includes its end, so an event on the border of two steps
// fires once. An empty range returns true.
bool Animator::FireEvents(const AnimationClip& clip, int64_t from_us, int64_t to_us) {
  if (clip.events.empty() || to_us <= from_us)
    return true;
  // The clip is the controller's: kept while the events run, as one of them may replace it.
  const std::shared_ptr<const AnimatorController> kept = controller_;
  // Turns null if an event destroys this animator, which a plain this pointer could not show.
  const Handle<Animator> self = this;
  const uint64_t generation = generation_;
  // False when the event changed the animator, or the animator is gone.
  auto fire = [&](const AnimationEvent& event) {
    // Returning false ends the whole step, later layers included. The clock has already moved on,
    // so the dropped events do not fire in the next step.
    if (++events_this_step_ > kMaxEventsPerStep) {
      LogOnce("Animator on '" + name() + "': more than " + std::to_string(kMaxEventsPerStep) +
              " animation events in one frame; the rest are dropped");
      return false;
    }
    const int reached = NamedCalls::Current().Deliver(gameObject(), event.function, event.argument);
    // Must come before any member is read, as the event may have destroyed the animator.
    if (!self)
      return false;
    if (reached == 0)
      LogUnheard(clip, event);
    return generation_ == generation && isActiveAndEnabled();
  };
  const int64_t length = ToMicroseconds(clip.length);
  // The clock runs on past the clip's end, so each event is passed just once.
  if (!clip.loop) {
    for (const AnimationEvent& event : clip.events) {
      const int64_t at = ToMicroseconds(event.time);
      if (at > from_us && at <= to_us && !fire(event))
        return false;
    }
    return true;
  }
  // Each loop shifts the event times by one length. With length 1000, from 900 to 2100, loops 0 to
  // 2 are searched: an event at 950 fires at 950 and 1950, one at 100 at 1100 and 2100.
  for (int64_t loop = FloorDiv(from_us, length); loop * length <= to_us; ++loop) {
    for (const AnimationEvent& event : clip.events) {
      const int64_t at = loop * length + ToMicroseconds(event.time);
      if (at > from_us && at <= to_us && !fire(event))
        return false;
    }
  }
  return true;
}

// Any-state transitions come before the state's own, and the first eligible one in a list wins, so
// list order is priority. False means that an event at time 0 of the target ended the step.
bool Animator::TryTransitions(const AnimatorController& controller, int layer_index,
                              int64_t from_us) {
  const AnimatorLayer& data = controller.layers[static_cast<size_t>(layer_index)];
  const Layer& layer = layers_[static_cast<size_t>(layer_index)];
  const AnimatorTransition* taken = nullptr;
  for (const AnimatorTransition& transition : data.any_state) {
    const bool to_self = transition.to_index == layer.state;
    if ((!to_self || transition.can_transition_to_self) &&
        Eligible(controller, transition, layer, layer_index, from_us)) {
      taken = &transition;
      break;
    }
  }
  if (!taken) {
    for (const AnimatorTransition& transition :
         data.states[static_cast<size_t>(layer.state)].transitions) {
      if (Eligible(controller, transition, layer, layer_index, from_us)) {
        taken = &transition;
        break;
      }
    }
  }
  if (!taken)
    return true;
  // Done before the target's events at 0 run, so one of them can set the same trigger again for a
  // later transition.
  TakeTriggers(controller, *taken);
  Layer& run = layers_[static_cast<size_t>(layer_index)];
  const int64_t duration = ToMicroseconds(taken->duration);
  // Enter raises generation_, but FireEvents reads it afresh afterwards, so this change does not
  // stop the step.
  if (duration <= 0) {
    Enter(run, taken->to_index);
    return Advance(controller, layer_index, /*next=*/false, 0);  // its events at 0
  }
  // The current state keeps running beside the target until the transition ends. The zero step
  // below only fires the target's events at 0.
  run.next = taken->to_index;
  run.next_time_us = 0;
  run.next_fresh = true;
  run.transition_us = 0;
  run.transition_length_us = duration;
  return Advance(controller, layer_index, /*next=*/true, 0);
}

// All conditions must hold, and then the exit time if there is one; with neither, the transition
// is eligible at once.
bool Animator::Eligible(const AnimatorController& controller, const AnimatorTransition& transition,
                        const Layer& layer, int layer_index, int64_t from_us) const {
  for (const AnimatorCondition& condition : transition.conditions) {
    if (!Holds(condition, values_[static_cast<size_t>(condition.parameter_index)]))
      return false;
  }
  if (!transition.exit_time)
    return true;
  const AnimatorState& state =
      controller.layers[static_cast<size_t>(layer_index)].states[static_cast<size_t>(layer.state)];
  const int64_t length = LengthUs(controller, state);
  const double exit_time = *transition.exit_time;
  const int64_t exit_us = std::llround(exit_time * static_cast<double>(length));
  const bool loops =
      state.clip_index >= 0 && controller.clips[static_cast<size_t>(state.clip_index)].loop;
  // With length 1000 and exit time 0.75, a step from 700 to 760 goes from floor -1 to 0 and
  // passes; from 760 on it stays 0 until 1750. The conditions must hold in the very step that
  // passes the point.
  if (loops && exit_time < 1) {  // each loop passes the exit point once
    return FloorDiv(layer.time_us - exit_us, length) > FloorDiv(from_us - exit_us, length);
  }
  // Once reached, this stays true, so conditions may be met later. On a looping clip, 2.5 means
  // two and a half loops after entry.
  return layer.time_us >= exit_us;
}

// Only triggers tested by the taken transition are cleared; other parameters and other triggers
// keep their values.
void Animator::TakeTriggers(const AnimatorController& controller,
                            const AnimatorTransition& transition) {
  for (const AnimatorCondition& condition : transition.conditions) {
    const size_t i = static_cast<size_t>(condition.parameter_index);
    if (controller.parameters[i].type == AnimatorParameterType::Trigger)
      values_[i] = 0;
  }
}

// Accessors.

const Animator::Layer* Animator::LayerAt(int layer) const {
  if (layer < 0 || layer >= layerCount())
    return nullptr;
  return &layers_[static_cast<size_t>(layer)];
}

int64_t Animator::LengthUs(const AnimatorController& controller, const AnimatorState& state) {
  // A state without a clip counts as one second long, so an exit time of 0.5 falls at 500000 us.
  if (state.clip_index < 0)
    return 1'000'000;
  return ToMicroseconds(controller.clips[static_cast<size_t>(state.clip_index)].length);
}

const AnimatorState* Animator::CurrentState(int layer) const {
  const Layer* run = LayerAt(layer);
  if (!run || run->state < 0)
    return nullptr;
  return &controller_->layers[static_cast<size_t>(layer)].states[static_cast<size_t>(run->state)];
}

const std::string& Animator::currentStateName(int layer) const {
  const AnimatorState* state = CurrentState(layer);
  // Returned by reference, so the empty name must be an object that outlives the call.
  return state ? state->name : kNoState;
}

const std::string& Animator::nextStateName(int layer) const {
  const Layer* run = LayerAt(layer);
  if (!run || run->next < 0)
    return kNoState;
  return controller_->layers[static_cast<size_t>(layer)]
      .states[static_cast<size_t>(run->next)]
      .name;
}

// Does not wrap at the clip's end: it keeps growing over the loops.
double Animator::currentStateTime(int layer) const {
  const Layer* run = LayerAt(layer);
  return run ? ToSeconds(run->time_us) : 0;
}

// The clip's own length; neither the animator's speed nor the state's is taken into account.
double Animator::currentStateLength(int layer) const {
  const AnimatorState* state = CurrentState(layer);
  return state ? ToSeconds(LengthUs(*controller_, *state)) : 0;
}

double Animator::normalizedTime(int layer) const {
  const AnimatorState* state = CurrentState(layer);
  if (!state)
    return 0;
  // Goes beyond 1 as the clip repeats: 2.5 is halfway through the third loop.
  return static_cast<double>(LayerAt(layer)->time_us) /
         static_cast<double>(LengthUs(*controller_, *state));
}

bool Animator::isInTransition(int layer) const {
  const Layer* run = LayerAt(layer);
  return run && run->next >= 0;
}

void Animator::LogOnce(const std::string& message) const {
  // insert reports whether the text is new, so each distinct message is logged once per animator,
  // even across restarts.
  if (logged_.insert(message).second)
    Log::Error(message);
}

void Animator::LogUnheard(const AnimationClip& clip, const AnimationEvent& event) const {
  // Looks for the pair first, so an unheard event that keeps firing does not build its message
  // again each time.
  for (const auto& [clip_name, function] : unheard_) {
    if (clip_name == clip.name && function == event.function)
      return;
  }
  unheard_.emplace_back(clip.name, event.function);
  LogOnce("Animator on '" + name() + "': event \"" + event.function + "\" of clip '" + clip.name +
          "' reaches no component");
}

void Animator::LogNoController() const {
  const std::string asked = controller_name_.empty() ? "" : " (" + controller_name_ + ")";
  LogOnce("Animator on '" + name() + "' has no controller" + asked +
          "; what it is asked to play or set is ignored");
}

}  // namespace engine
