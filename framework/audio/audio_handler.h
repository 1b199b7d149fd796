// A play request: clips and their options, set by chained calls and then started in a group.
//
// Before the start every option sets the request; once its sound plays, the options that can
// change a playing sound (volume, loop, pitch, completion, mixer group) go to it and the others
// are refused with a warning. A request of more than one clip, with repetitions or with pauses
// plays as a queue. A request without clips completes on the next frame; one refused by the
// scene switch gate never plays and never completes.
//
//   PlayingSound sound = AudioControllerBase::Play(std::vector<std::string>{"kd-101"})
//                            .Group(1)
//                            .OnComplete(engine::Callback<void()>(this, &Scene3::NextLine))
//                            .Start();
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer_group.h"
#include "engine/audio/audio_source.h"
#include "engine/callback.h"
#include "framework/audio/playing_sound.h"

namespace Kelvo::Audio {

class AudioHandler {
 public:
  using Action = engine::Callback<void()>;
  using Clip = std::shared_ptr<engine::AudioClip>;

  AudioHandler() = default;
  explicit AudioHandler(std::vector<Clip> clips) : audio_clips(std::move(clips)) {}

  AudioHandler& Group(int index);
  // A negative volume means 1.
  AudioHandler& Volume(float volume);
  // Looping repeats without end (repeats -1); off plays once.
  AudioHandler& Loop(bool loop);
  AudioHandler& Pitch(float pitch);
  // Adds a completion action; several accumulate.
  AudioHandler& OnComplete(const Action& complete_action);
  AudioHandler& IgnorePause(bool ignore_pause);
  // The pause before each clip, plus an optional trailing pause.
  AudioHandler& Intervals(std::vector<float> intervals);
  // Adds `intervals` to the pauses position by position, or takes them when there are none.
  AudioHandler& AddIntervals(const std::vector<float>& intervals);
  AudioHandler& AllowDuplicate(bool duplicates_allowed);
  AudioHandler& MixerGroup(std::shared_ptr<engine::AudioMixerGroup> mixer_group);

  // Starts the request in its group, on `source` when given (the caller's own source, used for
  // this play only), else on a free pooled source. The handle is Empty when nothing started.
  PlayingSound Start(engine::AudioSource* source);
  PlayingSound Start() { return Start(nullptr); }
  PlayingSound Play() { return Start(nullptr); }

  bool Loop() const { return loop; }
  // Whether the started sound still plays.
  bool isSoundStarted() const { return sound_.IsPlaying(); }
  const PlayingSound& sound() const { return sound_; }
  // Seconds from the start to the end of the last clip: 0.1, then per existing clip its pause,
  // its length at the pitch and one frame. A trailing pause is not counted.
  float CalculateFullLength() const;
  // Kept for callers that silence the refusal warnings; they are always logged.
  void DisableWarning() {}

  bool loop = false;
  float volume = 1;
  int stream_group_id = 0;
  bool duplicates_allowed = true;
  float pitch = 1;
  // Where a single clip starts, in seconds (modulo its length).
  float start_time = 0;
  bool ignore_pause = false;
  std::shared_ptr<engine::AudioMixerGroup> mixer_group;
  std::vector<float> intervals;
  // Passes through the clips; -1 without end.
  int repeats = 1;
  std::vector<Action> complete_action;
  std::vector<Clip> audio_clips;

 private:
  // Whether the sound plays; if so, the refusal warning for `option` is logged.
  bool RefusedAfterStart(const char* option) const;

  PlayingSound sound_;
};

}  // namespace Kelvo::Audio
