// The steady plan of an animator (engine/animation/animator.h): made at the end of a full step
// when every layer is in a state that no step can leave before its time reaches a known point,
// so that the steps until then only move the layers' clocks.
#include "engine/animation/animator.h"

#include <algorithm>

#include "engine/animation/animator_parts.h"

namespace engine {

using animator_parts::FloorDiv;
using animator_parts::kNever;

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
    if (!animator_parts::Holds(condition, values_[static_cast<size_t>(condition.parameter_index)]))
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
  // The opacity: the last layer with a curve sets it, fixed once the curve holds its value.
  opacity_layer_ = -1;
  opacity_clip_ = nullptr;
  moving_ = false;
  if (controller.has_motion) {
    for (size_t i = 0; i < count; ++i) {
      const int clip =
          controller.layers[i].states[static_cast<size_t>(layers_[i].state)].clip_index;
      moving_ =
          moving_ || (clip >= 0 && !controller.clips[static_cast<size_t>(clip)].motion.empty());
    }
  }
  if (controller.has_opacity) {
    for (size_t i = 0; i < count; ++i) {
      if (const AnimationClip* clip =
              animator_parts::CurveOf(controller, controller.layers[i], layers_[i].state)) {
        opacity_layer_ = static_cast<int>(i);
        opacity_clip_ = clip;
      }
    }
  }
  if (opacity_clip_) {
    const int64_t time_us = layers_[static_cast<size_t>(opacity_layer_)].time_us;
    opacity_fixed_ = animator_parts::OpacityHoldsFrom(*opacity_clip_, time_us);
    opacity_value_ = animator_parts::OpacityOf(*opacity_clip_, time_us);
  }
  sleepable_ = !moving_;
  for (const Layer& layer : layers_)
    sleepable_ = sleepable_ && layer.speed == 1;
  steady_version_ = values_version_;
}

}  // namespace engine
