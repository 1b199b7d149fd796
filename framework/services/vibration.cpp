/*
 * Sets the vibration switch, optionally saving it, and passes vibration requests to the device.
 */
#include "framework/services/vibration.h"

#include "engine/handheld.h"
#include "engine/io/preferences.h"
#include "framework/services/next_frame_call.h"

namespace Kelvo {

void Vibration::SetEnabled(bool enabled, bool save_settings) {
  if (save_settings) {
    engine::Preferences::Current().SetInt("vibroEnabled", enabled ? 1 : 0);
    NextFrameCall::SavePrefs();
  }
  // Set in both cases; without saving, the change lasts only for this run.
  valid_state = enabled ? 1 : 0;
}

void Vibration::Vibrate(int64_t milliseconds) {
  engine::Handheld::Vibrate(milliseconds);
}

}  // namespace Kelvo
