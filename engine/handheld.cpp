/*
 * Counts vibration calls in the device state, whatever their length.
 */
#include "engine/handheld.h"

#include "engine/device.h"

namespace engine {

void Handheld::Vibrate(int64_t /*milliseconds*/) {
  ++DeviceState::Current().vibrations;
}

}  // namespace engine
