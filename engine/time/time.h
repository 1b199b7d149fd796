// Game time and real time, counted in whole microseconds.
//
// Game (scaled) time follows the time scale; real (unscaled) time does not. The seconds the game
// reads are derived from the microsecond counts, so ten frames of 0.1 s are exactly 1 s.
// Time:: reads the clock of the running engine.
//
// Conversions saturate: a span past kMaxSeconds counts as kMaxMicroseconds and NaN as nothing,
// so a clock reading plus any converted span still fits in 64 bits.
//
//   engine::ToMicroseconds(0.25);   // 250000
//   engine::ToMicroseconds(1e300);  // kMaxMicroseconds
//   engine::IsCountableSeconds(1e13);  // false: input that says so is refused
#pragma once

#include <cstdint>

#include "engine/current.h"

namespace engine {

class Clock {
 public:
  // The running engine's Clock.
  static Clock& Current() { return engine::Current<Clock>::Get(); }
  // Advances one frame of `real_delta_us` real microseconds.
  void Advance(int64_t real_delta_us);

  int64_t time_us() const { return time_us_; }
  int64_t unscaled_time_us() const { return unscaled_time_us_; }
  int64_t delta_us() const { return delta_us_; }
  int64_t unscaled_delta_us() const { return unscaled_delta_us_; }
  double time_scale() const { return time_scale_; }
  // A negative or NaN scale is no scale.
  void set_time_scale(double scale) { time_scale_ = scale > 0 ? scale : 0; }
  int64_t frame_count() const { return frame_count_; }

 private:
  int64_t time_us_ = 0;
  int64_t unscaled_time_us_ = 0;
  int64_t delta_us_ = 0;
  int64_t unscaled_delta_us_ = 0;
  double time_scale_ = 1.0;
  int64_t frame_count_ = 0;
};

// The longest span the conversions give: 2^62 microseconds, about 146,000 years, which leaves
// room to add one to any clock reading below it.
inline constexpr int64_t kMaxMicroseconds = int64_t{1} << 62;
inline constexpr double kMaxSeconds = static_cast<double>(kMaxMicroseconds) / 1e6;

// Whole microseconds, rounded to the nearest, within -kMaxMicroseconds..kMaxMicroseconds (NaN
// gives 0).
constexpr int64_t SaturatedMicroseconds(double microseconds) {
  if (!(microseconds == microseconds))
    return 0;
  if (microseconds >= static_cast<double>(kMaxMicroseconds))
    return kMaxMicroseconds;
  if (microseconds <= -static_cast<double>(kMaxMicroseconds))
    return -kMaxMicroseconds;
  return static_cast<int64_t>(microseconds + (microseconds >= 0 ? 0.5 : -0.5));
}
// a + b, held at the ends of the 64-bit range instead of wrapping.
constexpr int64_t SaturatedSum(int64_t a, int64_t b) {
  int64_t sum = 0;
  if (__builtin_add_overflow(a, b, &sum))
    return b > 0 ? INT64_MAX : INT64_MIN;
  return sum;
}
constexpr int64_t ToMicroseconds(double seconds) {
  return SaturatedMicroseconds(seconds * 1e6);
}
constexpr double ToSeconds(int64_t microseconds) {
  return microseconds / 1e6;
}
// Whether the clocks can count `seconds` as it is: finite and no longer than kMaxSeconds.
constexpr bool IsCountableSeconds(double seconds) {
  return seconds >= -kMaxSeconds && seconds <= kMaxSeconds;
}

// The running engine's clock, in seconds.
struct Time {
  static double time();                  // game time since start-up
  static double deltaTime();             // game time of the last frame
  static double unscaledTime();          // real time since start-up
  static double unscaledDeltaTime();     // real time of the last frame
  static double realtimeSinceStartup();  // the same as unscaledTime
  static double timeScale();
  static void setTimeScale(double scale);
  static int64_t frameCount();
};

}  // namespace engine
