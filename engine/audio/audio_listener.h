// The ear of the whole game: one pause switch and one volume for every audio source.
//
// While the listener is paused, sources that do not ignore the listener pause keep their place
// and still report that they play, but do not advance. The volume scales everything heard. Both
// belong to the running engine (engine/audio/audio_system.h), so a new engine starts unpaused at
// volume 1.
//
//   engine::AudioListener::setPause(true);   // the pause menu is up
//   engine::AudioListener::setVolume(0);     // the sound button is off
#pragma once

namespace engine {

struct AudioListener {
  static bool pause();
  static void setPause(bool paused);
  // 0 to 1; values outside are clamped.
  static float volume();
  static void setVolume(float volume);
};

}  // namespace engine
