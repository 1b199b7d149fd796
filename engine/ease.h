// Eases: how a tween's progress follows its time, as pure functions of t in [0, 1].
//
// kDefaultEase is what a tween follows when it names no ease (engine/animation/tween.h). A custom
// ease is a plain function of the loop's elapsed time and duration in seconds, with the overshoot
// and period a tween carries, and returns the progress (0 at the start, 1 at the end, beyond for an
// overshoot).
//
//   float p = engine::Evaluate(engine::Ease::OutQuad, 0.5f);   // 0.75
//   float MyLinearEase(float time, float duration, float, float) { return time / duration; }
//   tween.SetEase(&MyLinearEase);
#pragma once

namespace engine {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad };

inline constexpr Ease kDefaultEase = Ease::OutQuad;

// A custom ease: progress at `time` seconds of a loop `duration` seconds long.
using CustomEase = float (*)(float time, float duration, float overshoot_or_amplitude,
                             float period);

// What a custom ease receives unless the tween says otherwise.
inline constexpr float kDefaultOvershoot = 1.70158f;
inline constexpr float kDefaultPeriod = 0;

// The progress of `ease` at `t` (0 gives 0, 1 gives 1).
constexpr float Evaluate(Ease ease, float t) {
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return t * (2 - t);
    case Ease::InOutQuad:
      return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
  }
  return t;
}

}  // namespace engine
