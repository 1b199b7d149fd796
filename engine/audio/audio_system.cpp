#include "engine/audio/audio_system.h"

#include <algorithm>

#include "engine/audio/audio_source.h"

namespace engine {
AudioSystem::AudioSystem() {
  // Room for the most sources a scene plays at once, so that a sound beginning takes none.
  playing_.reserve(64);
}

void AudioSystem::setListenerVolume(float volume) {
  // NaN fails both comparisons and is taken as silence.
  listener_volume_ = volume >= 1 ? 1 : (volume > 0 ? volume : 0);
}

void AudioSystem::Advance(int64_t game_delta_us, int64_t real_delta_us) {
  mixer_.Mix(playing_, {.paused = listener_paused_, .volume = listener_volume_}, game_delta_us,
             real_delta_us);
  // Advancing calls nothing outside the source, so no source can appear or go meanwhile; those
  // whose clips and one-shots ran out leave the playing ones after.
  for (AudioSource* source : playing_)
    source->Advance(game_delta_us, listener_paused_);
  std::erase_if(playing_, [](AudioSource* source) {
    if (source->isPlaying())
      return false;
    source->listed_ = false;
    return true;
  });
}

void AudioSystem::Register(AudioSource* source) {
  source->serial_ = next_serial_++;
  sources_.push_back(source);
}

void AudioSystem::Unregister(AudioSource* source) {
  sources_.erase(std::find(sources_.begin(), sources_.end(), source));
  if (source->listed_)
    playing_.erase(std::find(playing_.begin(), playing_.end(), source));
}

void AudioSystem::Relist(AudioSource* source) {
  if (source->listed_) {
    playing_.erase(std::find(playing_.begin(), playing_.end(), source));
  } else {
    const auto made_before = [](const AudioSource* a, const AudioSource* b) {
      return a->serial_ < b->serial_;
    };
    playing_.insert(std::upper_bound(playing_.begin(), playing_.end(), source, made_before),
                    source);
  }
  source->listed_ = !source->listed_;
}

}  // namespace engine
