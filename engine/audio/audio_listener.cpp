#include "engine/audio/audio_listener.h"

#include "engine/engine.h"

namespace engine {

bool AudioListener::pause() {
  return Engine::Get().audio().listenerPaused();
}

void AudioListener::setPause(bool paused) {
  Engine::Get().audio().setListenerPaused(paused);
}

float AudioListener::volume() {
  return Engine::Get().audio().listenerVolume();
}

void AudioListener::setVolume(float volume) {
  Engine::Get().audio().setListenerVolume(volume);
}

}  // namespace engine
