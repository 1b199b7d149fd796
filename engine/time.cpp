/*
 * Advances the clock one frame at a time and offers its microsecond counts to the game as seconds
 * through static readers of the current clock.
 */
#include "engine/time/time.h"

namespace engine {
namespace {

// a + b, held at the ends of the 64-bit range instead of wrapping.
int64_t SaturatedSum(int64_t a, int64_t b) {
  int64_t sum = 0;
  // A sum overflows only when both terms have the same sign, so the sign of b tells which end was
  // passed.
  if (__builtin_add_overflow(a, b, &sum))
    return b > 0 ? INT64_MAX : INT64_MIN;
  return sum;
}

}  // namespace

void Clock::Advance(int64_t real_delta_us) {
  unscaled_delta_us_ = real_delta_us;
  // Rounded to whole microseconds each frame: 16667 at scale 0.5 is 8333.5 and counts as 8334.
  delta_us_ = SaturatedMicroseconds(static_cast<double>(real_delta_us) * time_scale_);
  unscaled_time_us_ = SaturatedSum(unscaled_time_us_, unscaled_delta_us_);
  time_us_ = SaturatedSum(time_us_, delta_us_);
  ++frame_count_;
}

double Time::time() {
  return ToSeconds(Clock::Current().time_us());
}
double Time::deltaTime() {
  return ToSeconds(Clock::Current().delta_us());
}
double Time::unscaledTime() {
  return ToSeconds(Clock::Current().unscaled_time_us());
}
double Time::unscaledDeltaTime() {
  return ToSeconds(Clock::Current().unscaled_delta_us());
}
double Time::realtimeSinceStartup() {
  return unscaledTime();
}
double Time::timeScale() {
  return Clock::Current().time_scale();
}
void Time::setTimeScale(double scale) {
  Clock::Current().set_time_scale(scale);
}
int64_t Time::frameCount() {
  return Clock::Current().frame_count();
}

}  // namespace engine
