// The full step of an animator (engine/animation/animator.h), and its parts: advancing a layer's
// state, firing the events its clip passed, and taking the first transition that may go. The
// parts stand beside the step that calls them, which has them inline.
#include "engine/animation/animator.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine/animation/animator_parts.h"
#include "engine/objects/game_object.h"
#include "engine/objects/named_calls.h"
#include "engine/time/time.h"

namespace engine {

using animator_parts::FloorDiv;
using animator_parts::Holds;
using animator_parts::Scaled;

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
  if (controller->has_motion)  // most controllers move nothing
    ApplyMotion(*controller);
  if (controller->has_opacity)  // most controllers set no opacity
    ApplyOpacity(*controller);
  PlanSteady(*controller);
}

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

// Inline in TryTransitions, its one caller, which asks it of every transition it looks at.
inline bool Animator::Eligible(const AnimatorTransition& transition, const AnimatorState& state,
                               bool own, const Layer& layer, int64_t from_us) const {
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

}  // namespace engine
