// The phone's own feedback: the vibration motor.
//
// Headless there is no motor; each call is counted in the device state, where tests read it.
//
//   engine::Handheld::Vibrate(200);
//   engine::DeviceState::Current().vibrations;  // 1
#pragma once

#include <cstdint>

namespace engine {

struct Handheld {
  // One vibration of `milliseconds`; only the call is recorded, not its length.
  static void Vibrate(int64_t milliseconds);
};

}  // namespace engine
