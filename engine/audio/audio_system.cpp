#include "engine/audio/audio_system.h"

#include <algorithm>

#include "engine/audio/audio_source.h"

namespace engine {

void AudioSystem::setListenerVolume(float volume) {
  // NaN fails both comparisons and is taken as silence.
  listener_volume_ = volume >= 1 ? 1 : (volume > 0 ? volume : 0);
}

void AudioSystem::Advance(int64_t game_delta_us, int64_t real_delta_us) {
  mixer_.Mix(sources_, {.paused = listener_paused_, .volume = listener_volume_}, game_delta_us,
             real_delta_us);
  // Advancing calls nothing outside the source, so no source can appear or go meanwhile.
  // Most sources are silent on most frames: those are passed over without a call.
  for (AudioSource* source : sources_) {
    if (source->isPlaying())
      source->Advance(game_delta_us, listener_paused_);
  }
}

void AudioSystem::Unregister(AudioSource* source) {
  sources_.erase(std::find(sources_.begin(), sources_.end(), source));
}

}  // namespace engine
