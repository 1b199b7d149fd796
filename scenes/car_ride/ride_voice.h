// The drive's voice lines: teacher line N of the ride state's voice set (c_MainScr::p_sound).
//
// A line that cannot be had (no ride state, no voice set, or a list shorter than N) is no clip
// and one log line; the source then keeps what it had and plays nothing.
//
//   PlayRideVoice(aud_mis1.get(), 12);   // the oncoming car's line
#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"

namespace Bomsel {

std::shared_ptr<engine::AudioClip> RideVoice(int index);
// Puts voice `index` on `source`; false when there is no such line or no source.
bool PutRideVoice(engine::AudioSource* source, int index);
// Puts voice `index` on `source` and plays it.
void PlayRideVoice(engine::AudioSource* source, int index);

}  // namespace Bomsel
