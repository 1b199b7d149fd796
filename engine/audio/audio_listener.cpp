/*
 * Passes the listener's pause and volume straight to the running engine's AudioSystem, so the
 * settings live there and none are kept here.
 */
#include "engine/audio/audio_listener.h"

#include "engine/audio/audio_system.h"

namespace engine {

bool AudioListener::pause() {
  return AudioSystem::Current().listenerPaused();
}

void AudioListener::setPause(bool paused) {
  AudioSystem::Current().setListenerPaused(paused);
}

float AudioListener::volume() {
  return AudioSystem::Current().listenerVolume();
}

void AudioListener::setVolume(float volume) {
  AudioSystem::Current().setListenerVolume(volume);
}

}  // namespace engine
