#include "engine/audio/audio_listener.h"

namespace engine {
namespace {
// Engine-wide, as there is one listener for the process.
bool g_paused = false;
float g_volume = 1;
}  // namespace

bool AudioListener::pause() {
  return g_paused;
}

void AudioListener::setPause(bool paused) {
  g_paused = paused;
}

float AudioListener::volume() {
  return g_volume;
}

void AudioListener::setVolume(float volume) {
  // NaN fails both comparisons and is taken as silence.
  g_volume = volume >= 1 ? 1 : (volume > 0 ? volume : 0);
}

}  // namespace engine
