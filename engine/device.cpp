/*
 * Reads and writes the current DeviceState, and derives the date from its start time and the
 * engine's clock.
 */
#include "engine/device.h"

#include "engine/time/time.h"

namespace engine {

float Screen::dpi() {
  return DeviceState::Current().dpi;
}
void Screen::SetResolution(int width, int height) {
  DeviceState::Current().screen_width = width;
  DeviceState::Current().screen_height = height;
}
int Screen::sleepTimeout() {
  return DeviceState::Current().sleep_timeout;
}
void Screen::setSleepTimeout(int timeout) {
  DeviceState::Current().sleep_timeout = timeout;
}

std::chrono::system_clock::time_point DeviceClock::Now() {
  const auto& start = DeviceState::Current().clock_start;
  if (!start)
    return std::chrono::system_clock::now();
  // Unscaled time keeps the date independent of game speed: a start of 10:00:00 plus 2,500,000 us
  // gives 10:00:02.5, cast to system_clock's own tick.
  const std::chrono::microseconds since_start(Clock::Current().unscaled_time_us());
  return *start + std::chrono::duration_cast<std::chrono::system_clock::duration>(since_start);
}

}  // namespace engine
