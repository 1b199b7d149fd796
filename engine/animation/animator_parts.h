// What the animator's files share (engine/animation/animator*.cpp): whole microseconds scaled
// and divided as a step needs them, a condition's test, and the opacity curves a state plays.
// For those files only.
//
//   layer.time_us += animator_parts::Scaled(delta_us, state.speed);
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/animation/animator_controller.h"

namespace engine::animator_parts {

inline int64_t FloorDiv(int64_t a, int64_t b) {
  int64_t q = a / b;
  if (a % b != 0 && (a < 0) != (b < 0))
    --q;
  return q;
}

// std::llround without a call into the library for the values a step meets: exact, as taking
// the whole part off a double leaves an exact rest.
inline int64_t RoundHalfAway(double x) {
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

inline int64_t Scaled(int64_t us, double factor) {
  if (factor == 1)  // most animators and states run at their own pace: no rounding to do
    return us;
  return factor > 0 ? RoundHalfAway(static_cast<double>(us) * factor) : 0;
}

inline bool Holds(const AnimatorCondition& condition, double value) {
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

// The clip `state` of the layer plays, or null (no such state, or a state without a clip).
inline const AnimationClip* ClipOf(const AnimatorController& controller, const AnimatorLayer& data,
                                   int state) {
  if (state < 0 || static_cast<size_t>(state) >= data.states.size())
    return nullptr;
  const int clip = data.states[static_cast<size_t>(state)].clip_index;
  return clip < 0 ? nullptr : &controller.clips[static_cast<size_t>(clip)];
}

// The clip with an opacity curve that `state` of the layer plays, or null.
inline const AnimationClip* CurveOf(const AnimatorController& controller, const AnimatorLayer& data,
                                    int state) {
  const AnimationClip* clip = ClipOf(controller, data, state);
  return clip && !clip->opacity.empty() ? clip : nullptr;
}

// The opacity a clip with a curve sets `time_us` into its state.
inline float OpacityOf(const AnimationClip& clip, int64_t time_us) {
  // A curve of one key holds its value at every time (a hidden state's, as a rule).
  if (clip.opacity.size() == 1)
    return clip.opacity.front().value;
  return clip.OpacityAt(static_cast<double>(time_us) / 1e6);
}

// Whether a clip's opacity curve holds its value from `time_us` on, as a steady step's time only
// grows: a curve of one key, or a clip that does not loop and is past its last key.
inline bool OpacityHoldsFrom(const AnimationClip& clip, int64_t time_us) {
  return clip.opacity.size() == 1 ||
         (!clip.loop && static_cast<double>(time_us) / 1e6 >= clip.opacity.back().time);
}

constexpr int64_t kNever = std::numeric_limits<int64_t>::max();

}  // namespace engine::animator_parts
