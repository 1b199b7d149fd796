// The engine's audio state: the listener's pause and volume, every audio source alive, the clips
// they began, and the mixer that makes what they sound like.
//
// The engine owns one, so a new engine starts with the listener unpaused at volume 1 and no
// sources, whatever the engine before it left. AudioListener's static calls and every
// AudioSource reach the running engine's.
//
//   engine.audio().Advance(clock.delta_us(), clock.unscaled_delta_us());   // the audio phase
//   engine.audio().setListenerPaused(true);     // what AudioListener::setPause(true) does
#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/clip_history.h"
#include "engine/current.h"

namespace engine {

class AudioSource;

class AudioSystem {
 public:
  // The running engine's AudioSystem.
  static AudioSystem& Current() { return engine::Current<AudioSystem>::Get(); }
  AudioSystem();
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  bool listenerPaused() const { return listener_paused_; }
  void setListenerPaused(bool paused) { listener_paused_ = paused; }
  // 0 to 1; values outside are clamped.
  float listenerVolume() const { return listener_volume_; }
  void setListenerVolume(float volume);

  // The audio phase: the mixer mixes the frame's `real_delta_us` from where the sources stand,
  // then every playing source advances by `game_delta_us` of game time.
  void Advance(int64_t game_delta_us, int64_t real_delta_us);
  int sourceCount() const { return static_cast<int>(sources_.size()); }
  ClipHistory& clipHistory() { return clip_history_; }
  AudioMixer& mixer() { return mixer_; }

 private:
  friend class AudioSource;
  void Register(AudioSource* source);
  void Unregister(AudioSource* source);
  // Puts `source` among the playing sources, or takes it out, as its listing says it is not.
  void Relist(AudioSource* source);

  bool listener_paused_ = false;
  float listener_volume_ = 1;
  std::vector<AudioSource*> sources_;  // in creation order
  // Those of sources_ that play, in the same order: a frame mixes and advances only these, in
  // the order it always did (the mix's sums depend on it). Most sources are silent most frames.
  std::vector<AudioSource*> playing_;
  uint64_t next_serial_ = 0;
  ClipHistory clip_history_;
  AudioMixer mixer_;
};

}  // namespace engine
