/*
 * Keeps the sound switch in the preferences and turns it into a listener volume of 0 or 1.
 */
#include "scenes/car_ride/ride_sound_switch.h"

#include "engine/audio/audio_listener.h"
#include "engine/io/preferences.h"

namespace Bomsel {

bool RideSoundOff() {
  // A switch that was never stored reads as 0, so sound starts on.
  return engine::Preferences::Current().GetInt(kRideSoundOffKey, 0) == 1;
}

void StoreRideSoundOff(bool off) {
  engine::Preferences::Current().SetInt(kRideSoundOffKey, off ? 1 : 0);
  engine::AudioListener::setVolume(off ? 0 : 1);
}

bool ApplyRideSound() {
  const bool off = RideSoundOff();
  engine::AudioListener::setVolume(off ? 0 : 1);
  return off;
}

void ReleaseRideSound() {
  // The stored switch stays untouched, so the next ApplyRideSound can silence the listener again.
  engine::AudioListener::setVolume(1);
}

}  // namespace Bomsel
