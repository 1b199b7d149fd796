/*
 * Moves real and scaled time forward together once per frame, and lets static readers convert the
 * current clock's counts to seconds.
 */
#include "engine/time/time.h"

namespace engine {

void Clock::Advance(int64_t real_delta_us) {
  unscaled_delta_us_ = real_delta_us;
  // At scale 0 this is 0, so game time stands still while real time and the frame count go on.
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
// Takes effect at the next Advance; the current frame's delta is already worked out.
void Time::setTimeScale(double scale) {
  Clock::Current().set_time_scale(scale);
}
int64_t Time::frameCount() {
  return Clock::Current().frame_count();
}

}  // namespace engine
