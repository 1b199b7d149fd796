// A component that plays clips on its object: playback is a position that moves with game time,
// and the mixer (engine/audio/audio_mixer.h) makes what is heard from it.
//
// Each frame, in the engine's audio phase (right after the clocks advance), every playing source
// moves its position by the frame's game time times its pitch. A non-looping clip stops at its end
// and its position returns to 0; a looping clip wraps. A paused or stopped source stands still, and
// so does every source under the listener pause (AudioListener) unless it ignores that pause; those
// still report that they play. One-shots play beside the clip to their own end and keep the
// source playing while any runs. Disabling the source (or its object) stops it; enabling it
// plays its clip when it plays on awake.
//
//   auto* source = go->AddComponent<engine::AudioSource>();
//   source->set_clip(resources.LoadClip("Sounds/NonLanguage/music1"));
//   source->loop = true;
//   source->Play();
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer_group.h"
#include "engine/audio/audio_system.h"
#include "engine/objects/cloneable.h"
#include "engine/objects/component.h"

namespace engine {

class AudioSource : public Cloneable<AudioSource> {
 public:
  AudioSource();
  // A copy has the same clip and settings and is stopped.
  AudioSource(const AudioSource& other);
  ~AudioSource() override;

  const std::shared_ptr<AudioClip>& clip() const { return clip_; }
  // A different clip stops the source and puts its position back at the start.
  void set_clip(std::shared_ptr<AudioClip> clip);

  // 0 to 1; values outside are clamped.
  float volume() const { return volume_; }
  void set_volume(float volume);

  // Playback speed: 2 plays twice as fast, a negative pitch plays backwards from the end.
  float pitch = 1;
  // Silences the source; it plays on all the same.
  bool mute = false;
  bool loop = false;
  // Play the clip whenever the source becomes enabled.
  bool playOnAwake = false;
  // Keep playing while the listener is paused.
  bool ignoreListenerPause = false;
  std::shared_ptr<AudioMixerGroup> outputAudioMixerGroup;

  // Plays the clip: a playing source starts again from the start; a stopped or paused one plays
  // from its position (0 after Stop or a clip's end, or where `time` was set). A disabled
  // source or one without a clip plays nothing (logged).
  void Play();
  // Plays after `delay` seconds of game time; the source counts as playing meanwhile.
  void PlayDelayed(double delay);
  // Ends the clip and every one-shot; the position returns to 0.
  void Stop();
  // Holds the clip and the one-shots where they are until UnPause (or Play).
  void Pause();
  void UnPause();
  // Plays `clip` once beside the source's own clip, at `volumeScale` of the source's volume (a
  // negative scale is silence).
  void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1);

  // Playing the clip or a one-shot, and not paused. Under the listener pause it stays true.
  // Asked of every source twice a frame (to mix and to advance), so it is inline.
  bool isPlaying() const { return !paused_ && (playing_ || !one_shots_.empty()); }
  // Whether the clip of this name plays now, as the source's clip (its delay run) or a one-shot.
  bool IsPlayingClip(std::string_view clip_name) const;
  // The clip's position in seconds and in samples (0 without a clip). Setting clamps into the
  // clip; setting seconds rounds to the nearest sample.
  double time() const;
  void set_time(double seconds);
  int64_t timeSamples() const;
  void set_timeSamples(int64_t samples);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct OneShot {
    std::shared_ptr<AudioClip> clip;
    double position;  // samples
    float volume_scale;
  };

  friend class AudioSystem;
  friend class AudioMixer;

  bool CanPlay(const char* what) const;
  // The audio phase's step; a source that does not ignore the listener pause stands still while
  // `listener_paused`.
  void Advance(int64_t game_delta_us, bool listener_paused);
  void AdvanceClip(int64_t delta_us);
  // Every change of what isPlaying() answers, but the audio phase's own, ends here: the system
  // keeps the playing sources apart so that a frame walks those alone.
  void Relist() {
    if (isPlaying() != listed_)
      system_->Relist(this);
  }

  AudioSystem* system_;  // the engine's, which outlives its objects
  std::shared_ptr<AudioClip> clip_;
  float volume_ = 1;
  bool playing_ = false;  // the clip plays (or waits out its delay)
  bool paused_ = false;
  double position_ = 0;   // samples into the clip
  int64_t delay_us_ = 0;  // game time before a delayed play begins
  std::vector<OneShot> one_shots_;
  uint64_t serial_ = 0;  // the source's place in creation order, given by the system
  bool listed_ = false;  // among the system's playing sources
};

}  // namespace engine
