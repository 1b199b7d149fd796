// The animator: its controller and parameters, then one animation phase step (advance, events,
// transitions, opacity), the steady step that stands for it while nothing can happen, the full
// step's parts, then the accessors.
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/animation/animator_controllers.h"
#include "engine/animation/animators.h"
#include "engine/log.h"
#include "engine/objects/change_counts.h"
#include "engine/objects/game_object.h"
#include "engine/objects/named_calls.h"
#include "engine/objects/sprite_renderer.h"
#include "engine/time/time.h"

namespace engine {
namespace {

const std::string kNoState;

int64_t FloorDiv(int64_t a, int64_t b) {
  int64_t q = a / b;
  if (a % b != 0 && (a < 0) != (b < 0))
    --q;
  return q;
}

// std::llround without a call into the library for the values a step meets: exact, as taking
// the whole part off a double leaves an exact rest.
int64_t RoundHalfAway(double x) {
  if (!(std::fabs(x) < 0x1p62))
    return std::llround(x);
  const int64_t whole = static_cast<int64_t>(x);  // toward zero
  const double rest = x - static_cast<double>(whole);
  if (rest >= 0.5)
    return whole + 1;
  if (rest <= -0.5)
    return whole - 1;
  return whole;
}

int64_t Scaled(int64_t us, double factor) {
  if (factor == 1)  // most animators and states run at their own pace: no rounding to do
    return us;
  return factor > 0 ? RoundHalfAway(static_cast<double>(us) * factor) : 0;
}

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

// The clip with a curve that `state` of the layer plays, or null.
const AnimationClip* CurveOf(const AnimatorController& controller, const AnimatorLayer& data,
                             int state) {
  if (state < 0 || static_cast<size_t>(state) >= data.states.size())
    return nullptr;
  const int clip = data.states[static_cast<size_t>(state)].clip_index;
  if (clip < 0)
    return nullptr;
  const AnimationClip& found = controller.clips[static_cast<size_t>(clip)];
  return found.opacity.empty() ? nullptr : &found;
}

// The opacity a clip with a curve sets `time_us` into its state.
float OpacityOf(const AnimationClip& clip, int64_t time_us) {
  // A curve of one key holds its value at every time (a hidden state's, as a rule).
  if (clip.opacity.size() == 1)
    return clip.opacity.front().value;
  return clip.OpacityAt(static_cast<double>(time_us) / 1e6);
}

constexpr int64_t kNever = std::numeric_limits<int64_t>::max();

}  // namespace

namespace {

// Room for the sprites an object mostly has, made with the animator: the list is first filled
// when a clip first sets their opacity, which may fall in a frame that makes nothing.
std::vector<SpriteRenderer*> SpritesRoom(size_t room) {
  std::vector<SpriteRenderer*> sprites;
  sprites.reserve(room);
  return sprites;
}

}  // namespace

Animator::Animator() : sprites_(SpritesRoom(kSpritesRoom)) {}

Animator::Animator(const Animator& other)
    : Cloneable(other),
      updateMode(other.updateMode),
      speed(other.speed),
      applyRootMotion(other.applyRootMotion),
      sprites_(SpritesRoom(kSpritesRoom)) {
  SetController(other.controller_);
}

// The controller and the parameters.

void Animator::SetController(std::string_view name) {
  SetController(AnimatorControllers::Current().Get(name));
  controller_name_ = name;
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  controller_name_.clear();
  played_layer_ = -1;  // its states are another controller's
  Restart();
}

void Animator::Restart() {
  ++generation_;
  ++values_version_;
  values_.clear();
  layers_.clear();
  if (!controller_)
    return;
  for (const AnimatorParameter& parameter : controller_->parameters)
    values_.push_back(parameter.default_value);
  layers_.resize(controller_->layers.size());
  for (size_t i = 0; i < layers_.size(); ++i)
    Enter(layers_[i], controller_->layers[i].default_index);
}

void Animator::Enter(Layer& layer, int state) {
  layer = Layer{};
  layer.state = state;
  layer.entered_frame = Time::frameCount();
  ++generation_;
}

void Animator::Play(std::string_view state, int layer) {
  // A script that plays its state every frame asks for the same name again and again: the
  // last state found is kept with its layer, and forgotten with the controller. Its name is
  // read from the controller, which the animator holds, rather than copied.
  int index = played_index_;
  if (layer < 0 || layer != played_layer_ ||
      state !=
          controller_->layers[static_cast<size_t>(layer)].states[static_cast<size_t>(index)].name) {
    if (!controller_) {
      LogNoController();
      return;
    }
    if (layer < 0 || layer >= layerCount()) {
      LogOnce("Animator on '" + name() + "' has no layer " + std::to_string(layer));
      return;
    }
    index = controller_->FindState(layer, state);
    if (index < 0) {
      LogOnce("Animator on '" + name() + "': no state \"" + std::string(state) + "\"");
      return;
    }
    played_layer_ = layer;
    played_index_ = index;
  }
  Layer& current = layers_[static_cast<size_t>(layer)];
  if (current.state != index)
    Enter(current, index);
}

bool Animator::HasState(std::string_view state, int layer) const {
  return controller_ && controller_->FindState(layer, state) >= 0;
}

void Animator::SetValue(int index, double value) {
  double& kept = values_[static_cast<size_t>(index)];
  // A script that sets its parameter every frame mostly writes what is there: the transitions
  // need a new look only when a condition could answer otherwise (-0 and 0 answer alike; a NaN
  // always counts as a change).
  if (kept != value)
    ++values_version_;
  kept = value;
}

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
    SetValue(i, value ? 1 : 0);
}

bool Animator::GetBool(std::string_view name) const {
  const int i = Parameter(name, AnimatorParameterType::Bool, "bool");
  return i >= 0 && values_[static_cast<size_t>(i)] != 0;
}

void Animator::SetFloat(std::string_view name, float value) {
  if (int i = Parameter(name, AnimatorParameterType::Float, "float"); i >= 0)
    SetValue(i, value);
}

float Animator::GetFloat(std::string_view name) const {
  const int i = Parameter(name, AnimatorParameterType::Float, "float");
  return i >= 0 ? static_cast<float>(values_[static_cast<size_t>(i)]) : 0.0f;
}

void Animator::SetInteger(std::string_view name, int value) {
  if (int i = Parameter(name, AnimatorParameterType::Int, "int"); i >= 0)
    SetValue(i, value);
}

int Animator::GetInteger(std::string_view name) const {
  const int i = Parameter(name, AnimatorParameterType::Int, "int");
  return i >= 0 ? static_cast<int>(values_[static_cast<size_t>(i)]) : 0;
}

void Animator::SetTrigger(std::string_view name) {
  if (int i = Parameter(name, AnimatorParameterType::Trigger, "trigger"); i >= 0)
    SetValue(i, 1);
}

void Animator::ResetTrigger(std::string_view name) {
  if (int i = Parameter(name, AnimatorParameterType::Trigger, "trigger"); i >= 0)
    SetValue(i, 0);
}

bool Animator::IsTriggerSet(std::string_view name) const {
  const int i = Parameter(name, AnimatorParameterType::Trigger, "trigger");
  return i >= 0 && values_[static_cast<size_t>(i)] != 0;
}

// Lifecycle: joining the animation phase; a hidden object forgets its state.

void Animator::Awake() {
  Animators::Current().Add(this);
}

void Animator::OnDisable() {
  if (!gameObject().activeInHierarchy())
    forget_on_enable_ = true;
}

void Animator::OnEnable() {
  if (forget_on_enable_) {
    forget_on_enable_ = false;
    Restart();
  }
}

// One animation phase step.

// A steady step is kept apart from the full one and inline in Step, so that it costs a few
// instructions.
inline bool Animator::StepSteady(int64_t delta_us) {
  if (steady_version_ != values_version_ || delta_us < 0)
    return false;
  // Every layer stays calm, or none moves.
  for (const Layer& layer : layers_) {
    if (layer.time_us + Scaled(delta_us, layer.speed) >= layer.calm_until_us)
      return false;
  }
  for (Layer& layer : layers_)
    layer.time_us += Scaled(delta_us, layer.speed);
  return true;
}

void Animator::SetSteadyOpacity() {
  SetSpritesOpacity(
      opacity_fixed_
          ? opacity_value_
          : OpacityOf(*opacity_clip_, layers_[static_cast<size_t>(opacity_layer_)].time_us));
}

void Animator::Step(int64_t frame, int64_t game_delta_us, int64_t real_delta_us) {
  if (!controller_)
    return;
  const int64_t delta =
      Scaled(updateMode == AnimatorUpdateMode::UnscaledTime ? real_delta_us : game_delta_us, speed);
  if (!StepSteady(delta)) {
    StepFull(frame, delta);
    return;
  }
  if (opacity_clip_)
    SetSteadyOpacity();
}

void Animator::StepFull(int64_t frame, int64_t delta) {
  // Events may give the animator another controller: FireEvents keeps this one alive while they
  // run, and the step ends as soon as one of them changed the animator.
  const AnimatorController* const controller = controller_.get();
  steady_version_ = 0;
  events_this_step_ = 0;
  // Only a restart or another controller changes the layers, and either ends the step.
  const size_t count = layers_.size();
  for (size_t i = 0; i < count; ++i) {
    Layer& layer = layers_[i];
    const AnimatorLayer& data = controller->layers[i];
    const int64_t step = layer.entered_frame < frame ? delta : 0;
    const int64_t before = layer.time_us;
    const bool fresh = layer.fresh;
    if (!Advance(*controller, data, layer, /*next=*/false, step))
      return;
    if (layer.next >= 0) {
      if (!Advance(*controller, data, layer, /*next=*/true, step))
        return;
      layer.transition_us += step;
      if (layer.transition_us >= layer.transition_length_us) {
        layer.state = layer.next;
        layer.time_us = layer.next_time_us;
        layer.fresh = layer.next_fresh;
        layer.next = -1;
        layer.quiet_at = 0;  // its transitions have not been looked at from this state
      }
      continue;  // no other transition while one is under way
    }
    // A quiet state without a transition that waits for an exit time has nothing to look at
    // (see TryTransitions).
    if (layer.quiet_at == values_version_ && !data.any_state_timed &&
        !data.states[static_cast<size_t>(layer.state)].timed)
      continue;
    if (!TryTransitions(*controller, static_cast<int>(i), fresh ? before - 1 : before))
      return;
  }
  if (controller->has_opacity)  // most controllers set no opacity
    ApplyOpacity(*controller);
  PlanSteady(*controller);
}

void Animator::ApplyOpacity(const AnimatorController& controller) {
  const auto curve_of = [&](const AnimatorLayer& data, int state) {
    return CurveOf(controller, data, state);
  };
  const auto at = OpacityOf;
  bool found = false;
  float opacity = 0;
  const size_t count = std::min(layers_.size(), controller.layers.size());
  for (size_t i = 0; i < count; ++i) {
    const Layer& layer = layers_[i];
    const AnimatorLayer& data = controller.layers[i];
    const AnimationClip* const left = curve_of(data, layer.state);
    // During a transition the state entered blends over the one left, or stands alone when the
    // state left has no curve or the transition has no length.
    const AnimationClip* const entered = layer.next >= 0 ? curve_of(data, layer.next) : nullptr;
    if (entered) {
      const float next = at(*entered, layer.next_time_us);
      if (left && layer.transition_length_us > 0) {
        const float value = at(*left, layer.time_us);
        const float t = std::clamp(static_cast<float>(layer.transition_us) /
                                       static_cast<float>(layer.transition_length_us),
                                   0.0f, 1.0f);
        opacity = value + (next - value) * t;
      } else {
        opacity = next;
      }
      found = true;
    } else if (left) {
      opacity = at(*left, layer.time_us);
      found = true;
    }
  }
  if (found)
    SetSpritesOpacity(opacity);
}

namespace {

// Lists the sprites among an object's components, in their order. Kept out of the opacity's
// step, which runs every phase while the list is mostly kept.
[[gnu::noinline]] void ListSprites(const GameObject& object,
                                   std::vector<SpriteRenderer*>& sprites) {
  sprites.clear();
  for (const auto& component : object.components()) {
    if (auto* sprite = ComponentAs<SpriteRenderer>(component.get()))
      sprites.push_back(sprite);
  }
}

}  // namespace

void Animator::SetSpritesOpacity(float opacity) {
  // Set every phase, even to the value of the last: another writer's opacity is overwritten.
  const uint64_t listed_at = ComponentChanges::count();
  const std::vector<SpriteRenderer*>* sprites = sprites_.Find(listed_at);
  if (!sprites) [[unlikely]] {
    std::vector<SpriteRenderer*>& list = sprites_.Renew(listed_at);
    ListSprites(gameObject(), list);
    sprites = &list;
  }
  for (SpriteRenderer* sprite : *sprites)
    sprite->color.a = opacity;
}

// The steady step.

namespace {

// The first state time after `time_us` at which a step of a state playing `clip` fires an
// event, or kNever.
int64_t NextEvent(const AnimationClip& clip, int64_t time_us) {
  if (clip.events.empty())
    return kNever;
  if (!clip.loop) {
    for (const AnimationEvent& event : clip.events) {
      if (event.time_us > time_us)
        return event.time_us;
    }
    return kNever;
  }
  // Events lie within the clip: the next one is in this loop or is the next loop's first.
  const int64_t start = FloorDiv(time_us, clip.length_us) * clip.length_us;
  for (const AnimationEvent& event : clip.events) {
    if (start + event.time_us > time_us)
      return start + event.time_us;
  }
  return start + clip.length_us + clip.events.front().time_us;
}

}  // namespace

int64_t Animator::NextExit(const AnimatorTransition& transition, const AnimatorState& state,
                           bool own, int64_t time_us) const {
  if (!transition.exit_time)
    return kNever;  // quiet: see TryTransitions
  for (const AnimatorCondition& condition : transition.conditions) {
    if (!Holds(condition, values_[static_cast<size_t>(condition.parameter_index)]))
      return kNever;  // not before a parameter is written
  }
  // As Eligible reads the exit point: a step to a time at or past the point returned may go.
  const int64_t length = state.length_us;
  const double exit_time = *transition.exit_time;
  const int64_t exit_us =
      own ? transition.exit_us : std::llround(exit_time * static_cast<double>(length));
  if (state.loops && exit_time < 1)
    return exit_us + (FloorDiv(time_us - exit_us, length) + 1) * length;
  return exit_us;
}

void Animator::PlanSteady(const AnimatorController& controller) {
  const size_t count = layers_.size();
  for (size_t i = 0; i < count; ++i) {
    Layer& layer = layers_[i];
    // A transition under way, a state whose transitions without an exit time have not all been
    // found closed at these values, or one that has not run yet: a full step each time.
    if (layer.next >= 0 || layer.fresh || layer.quiet_at != values_version_)
      return;
    const AnimatorLayer& data = controller.layers[i];
    const AnimatorState& state = data.states[static_cast<size_t>(layer.state)];
    int64_t until = kNever;
    if (state.clip_index >= 0)
      until = NextEvent(controller.clips[static_cast<size_t>(state.clip_index)], layer.time_us);
    for (const AnimatorTransition& transition : data.any_state) {
      if (transition.to_index != layer.state || transition.can_transition_to_self)
        until = std::min(until, NextExit(transition, state, /*own=*/false, layer.time_us));
    }
    for (const AnimatorTransition& transition : state.transitions)
      until = std::min(until, NextExit(transition, state, /*own=*/true, layer.time_us));
    layer.calm_until_us = until;
    layer.speed = state.speed;
  }
  // The opacity: the last layer with a curve sets it. A curve of one key, or a clip that does
  // not loop and is past its last key, holds its value from now on, as a steady step's time
  // only grows.
  opacity_layer_ = -1;
  opacity_clip_ = nullptr;
  if (controller.has_opacity) {
    for (size_t i = 0; i < count; ++i) {
      if (const AnimationClip* clip = CurveOf(controller, controller.layers[i], layers_[i].state)) {
        opacity_layer_ = static_cast<int>(i);
        opacity_clip_ = clip;
      }
    }
  }
  if (opacity_clip_) {
    const int64_t time_us = layers_[static_cast<size_t>(opacity_layer_)].time_us;
    opacity_fixed_ = opacity_clip_->opacity.size() == 1 ||
                     (!opacity_clip_->loop &&
                      static_cast<double>(time_us) / 1e6 >= opacity_clip_->opacity.back().time);
    opacity_value_ = OpacityOf(*opacity_clip_, time_us);
  }
  steady_version_ = values_version_;
}

// A full step's parts.

bool Animator::Advance(const AnimatorController& controller, const AnimatorLayer& data,
                       Layer& layer, bool next, int64_t delta_us) {
  const int state_index = next ? layer.next : layer.state;
  const AnimatorState& state = data.states[static_cast<size_t>(state_index)];
  int64_t& time = next ? layer.next_time_us : layer.time_us;
  bool& fresh = next ? layer.next_fresh : layer.fresh;
  const int64_t from = fresh ? time - 1 : time;  // events in (from, to]
  time += Scaled(delta_us, state.speed);
  fresh = false;
  if (state.clip_index < 0)
    return true;
  const AnimationClip& clip = controller.clips[static_cast<size_t>(state.clip_index)];
  // Most steps pass no event: they need no call.
  if (clip.events.empty() || time <= from)
    return true;
  return FireEvents(clip, from, time);
}

bool Animator::FireEvents(const AnimationClip& clip, int64_t from_us, int64_t to_us) {
  if (clip.events.empty() || to_us <= from_us)
    return true;
  // The clip is the controller's: kept while the events run, as one of them may replace it.
  // Most steps pass no event, so it is kept from the first event on.
  std::shared_ptr<const AnimatorController> kept;
  Handle<Animator> self;
  bool armed = false;
  const uint64_t generation = generation_;
  // False when the event changed the animator, or the animator is gone.
  auto fire = [&](const AnimationEvent& event) {
    if (!armed) {
      kept = controller_;
      self = this;
      armed = true;
    }
    if (++events_this_step_ > kMaxEventsPerStep) {
      LogOnce("Animator on '" + name() + "': more than " + std::to_string(kMaxEventsPerStep) +
              " animation events in one frame; the rest are dropped");
      return false;
    }
    const int reached = NamedCalls::Current().Deliver(gameObject(), event.function, event.argument);
    if (!self)
      return false;
    if (reached == 0)
      LogUnheard(clip, event);
    return generation_ == generation && isActiveAndEnabled();
  };
  // The events are in time order, so a loop's look ends at the first one past `to_us`.
  if (!clip.loop) {
    for (const AnimationEvent& event : clip.events) {
      if (event.time_us > to_us)
        break;
      if (event.time_us > from_us && !fire(event))
        return false;
    }
    return true;
  }
  const int64_t length = clip.length_us;
  for (int64_t loop = FloorDiv(from_us, length); loop * length <= to_us; ++loop) {
    for (const AnimationEvent& event : clip.events) {
      const int64_t at = loop * length + event.time_us;
      if (at > to_us)
        break;
      if (at > from_us && !fire(event))
        return false;
    }
  }
  return true;
}

bool Animator::TryTransitions(const AnimatorController& controller, int layer_index,
                              int64_t from_us) {
  const AnimatorLayer& data = controller.layers[static_cast<size_t>(layer_index)];
  Layer& layer = layers_[static_cast<size_t>(layer_index)];
  const AnimatorState& state = data.states[static_cast<size_t>(layer.state)];
  // A transition without an exit time reads nothing but the parameters and the current state.
  // Once a look found that none could be taken, none can while no parameter was written (every
  // write counts in values_version_) and the state is the same (entering one clears the mark):
  // then only those with an exit time, which read the state's time too, need a look.
  // (Step does not call it for a quiet state that has no such transition.)
  const bool quiet = layer.quiet_at == values_version_;
  const AnimatorTransition* taken = nullptr;
  for (const AnimatorTransition& transition : data.any_state) {
    if (quiet && !transition.exit_time)
      continue;
    const bool to_self = transition.to_index == layer.state;
    if ((!to_self || transition.can_transition_to_self) &&
        Eligible(transition, state, /*own=*/false, layer, from_us)) {
      taken = &transition;
      break;
    }
  }
  if (!taken) {
    for (const AnimatorTransition& transition : state.transitions) {
      if (quiet && !transition.exit_time)
        continue;
      if (Eligible(transition, state, /*own=*/true, layer, from_us)) {
        taken = &transition;
        break;
      }
    }
  }
  if (!taken) {
    layer.quiet_at = values_version_;
    return true;
  }
  TakeTriggers(controller, *taken);
  const int64_t duration = ToMicroseconds(taken->duration);
  if (duration <= 0) {
    Enter(layer, taken->to_index);
    return Advance(controller, data, layer, /*next=*/false, 0);  // its events at 0
  }
  layer.next = taken->to_index;
  layer.next_time_us = 0;
  layer.next_fresh = true;
  layer.transition_us = 0;
  layer.transition_length_us = duration;
  return Advance(controller, data, layer, /*next=*/true, 0);
}

bool Animator::Eligible(const AnimatorTransition& transition, const AnimatorState& state, bool own,
                        const Layer& layer, int64_t from_us) const {
  for (const AnimatorCondition& condition : transition.conditions) {
    if (!Holds(condition, values_[static_cast<size_t>(condition.parameter_index)]))
      return false;
  }
  if (!transition.exit_time)
    return true;
  const int64_t length = state.length_us;
  const double exit_time = *transition.exit_time;
  // A state's own transition knows its exit point; an any-state one's depends on the state.
  const int64_t exit_us =
      own ? transition.exit_us : std::llround(exit_time * static_cast<double>(length));
  if (state.loops && exit_time < 1) {  // each loop passes the exit point once
    return FloorDiv(layer.time_us - exit_us, length) > FloorDiv(from_us - exit_us, length);
  }
  return layer.time_us >= exit_us;
}

void Animator::TakeTriggers(const AnimatorController& controller,
                            const AnimatorTransition& transition) {
  for (const AnimatorCondition& condition : transition.conditions) {
    const size_t i = static_cast<size_t>(condition.parameter_index);
    if (controller.parameters[i].type == AnimatorParameterType::Trigger)
      SetValue(condition.parameter_index, 0);
  }
}

// Accessors.

const Animator::Layer* Animator::LayerAt(int layer) const {
  if (layer < 0 || layer >= layerCount())
    return nullptr;
  return &layers_[static_cast<size_t>(layer)];
}

const AnimatorState* Animator::CurrentState(int layer) const {
  const Layer* run = LayerAt(layer);
  if (!run || run->state < 0)
    return nullptr;
  return &controller_->layers[static_cast<size_t>(layer)].states[static_cast<size_t>(run->state)];
}

const std::string& Animator::currentStateName(int layer) const {
  const AnimatorState* state = CurrentState(layer);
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

double Animator::currentStateTime(int layer) const {
  const Layer* run = LayerAt(layer);
  return run ? ToSeconds(run->time_us) : 0;
}

double Animator::currentStateLength(int layer) const {
  const AnimatorState* state = CurrentState(layer);
  return state ? ToSeconds(state->length_us) : 0;
}

double Animator::normalizedTime(int layer) const {
  const AnimatorState* state = CurrentState(layer);
  if (!state)
    return 0;
  return static_cast<double>(LayerAt(layer)->time_us) / static_cast<double>(state->length_us);
}

bool Animator::isInTransition(int layer) const {
  const Layer* run = LayerAt(layer);
  return run && run->next >= 0;
}

void Animator::LogOnce(const std::string& message) const {
  if (logged_.insert(message).second)
    Log::Error(message);
}

void Animator::LogUnheard(const AnimationClip& clip, const AnimationEvent& event) const {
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
