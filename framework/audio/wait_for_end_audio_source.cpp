/*
 * Polls the source through a handle, so a destroyed source ends the wait.
 */
#include "framework/audio/wait_for_end_audio_source.h"

namespace Kelvo::Audio {

bool WaitForEndAudioSource::keepWaiting() {
  engine::AudioSource* playing = source.get();
  return playing && (playing->isPlaying() || playing->timeSamples() != 0);
}

}  // namespace Kelvo::Audio
