/*
 * Fetches a voice line from the ride's current set, puts it on a source and plays it, each
 * function building on the one before.
 */
#include "scenes/car_ride/ride_voice.h"

#include <string>

#include "engine/log.h"
#include "scenes/car_ride/c_main_scr.h"

namespace Bomsel {

std::shared_ptr<engine::AudioClip> RideVoice(int index) {
  const c_MainScr* ride = c_MainScr::instance.get();
  const C_Lang* set = ride ? ride->p_sound.get() : nullptr;
  if (!set) {
    engine::Log::Warning("c_MainScr: no voice set for voice " + std::to_string(index));
    return nullptr;
  }
  return set->f_teacherLine(index);
}

bool PutRideVoice(engine::AudioSource* source, int index) {
  // The line is looked up before the source is tested, so a missing voice set is logged even when
  // there is no source.
  std::shared_ptr<engine::AudioClip> clip = RideVoice(index);
  if (!clip || !source)
    return false;
  source->set_clip(std::move(clip));
  return true;
}

void PlayRideVoice(engine::AudioSource* source, int index) {
  if (PutRideVoice(source, index))
    source->Play();
}

}  // namespace Bomsel
