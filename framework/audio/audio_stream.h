// One audio source of an audio group and the request it plays: a single clip, or a queue of
// clips with pauses and repetitions (AudioSequenceStream).
//
// A stream is idle until Play makes it busy; it returns to idle when it is stopped, when its fade
// ends, or at natural completion (the clip's end, or the queue's), which first stops it (every
// handle on it dies) and then runs its completion actions once. Pooled streams belong to their
// group for the whole run; a stream over a caller's own source is used for one play and leaves
// the group when it stops. The stop monitor, the fade and the queue run on the persistent
// step-routine runner, so they outlive the scene that started them.
//
//   auto stream = AudioStream::Create(source, group, /*custom_source=*/false);
//   PlayingSound sound = stream->Play(handler, /*firstOnly=*/true);
//   stream->Stop(0.5f);  // fades out over half a second, then stops
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/callback.h"
#include "engine/objects/object.h"
#include "engine/time/routine.h"
#include "framework/audio/playing_sound.h"
#include "framework/services/safe_event.h"

namespace Kelvo::Audio {

class AudioHandler;
class AudioSequenceStream;
class AudioStreamContainer;

class AudioStream : public std::enable_shared_from_this<AudioStream> {
 public:
  using Action = engine::Callback<void()>;

  // A new idle stream over `src`, bound to `container`. The source does not play by itself.
  static std::shared_ptr<AudioStream> Create(engine::AudioSource* src,
                                             AudioStreamContainer* container, bool custom_source);
  AudioStream(engine::AudioSource* src, AudioStreamContainer* container, bool custom_source);

  // Plays `handler`'s first clip alone when `firstOnly`, else its whole queue; the handle is
  // alive, or Empty without a source.
  PlayingSound Play(const AudioHandler& handler, bool firstOnly);
  // Stops at once: the queue and fade end, the source stops and forgets its clip, every stop
  // action runs once. The completion actions do not run.
  void Stop();
  // Fades the volume to 0 over `fade_duration` seconds, then stops; at once for 0 or less. A
  // stream that does not loop fades for at most its time left.
  void Stop(float fade_duration);
  // Natural completion: stops, then runs the completion actions once.
  void CompleteStream();

  // The request's own volume; the source plays at it times the group's volume and multiplier.
  float volume() const { return volume_self_; }
  void set_volume(float value);
  // The group's volume times its multiplier changed to `v`.
  void OnGroupVolume(float v);
  void OnGroupMute(bool mute);

  // A queue: whether it repeats without end; a single clip: whether the source loops.
  bool loop() const;
  // A busy single clip loops or finishes its current pass; a busy queue repeats without end or
  // ends after the pass in progress.
  void set_loop(bool loop);
  // A queue: how many passes remain, counting the one playing (-1 without end). A single clip
  // only loops endlessly (negative) or not; a count is refused with an error.
  void Loops(int repetitions);

  // Seconds until the clip's end at the source's pitch; 0 when idle.
  double timeLeft() const;
  // A queue: its full length; a single clip: its length at the source's pitch.
  double length() const;
  bool IsPlaying() const { return busy_; }
  bool IsSequence() const { return sequence_ != nullptr; }
  // Busy with a clip of that name (letter case ignored), or a queue holding one.
  bool IsPlayingClip(std::string_view clip_name) const;

  std::shared_ptr<engine::AudioClip> GetClip() const;
  // The clip's name; empty without one.
  std::string GetClipName() const;
  // The source object's name, or "source is missing".
  std::string GetName() const;
  engine::AudioSource* GetSource() const { return src_.get(); }
  bool ignoreListenerPause() const;
  bool custom_source() const { return custom_source_; }

  void AddOnComplete(const Action& action);
  void RemoveOnComplete(const Action& action);
  void AddOnStop(const Action& action) { on_stop_.Add(action); }
  void RemoveOnStop(const Action& action) { on_stop_.Remove(action); }

  void StartSoundStopMonitor();
  void KillSoundStopMonitor();

  // "AudioStream: " + `msg`; errors always, other messages only with audio_controller_debug.
  static void LogMessage(std::string_view msg, bool error = false);
  // "Audio <source> [<clip>] " + `msg`, logged like LogMessage.
  void LogClip(std::string_view msg, bool error = false) const;

 private:
  static engine::Routine Fade(std::weak_ptr<AudioStream> stream, float duration);
  // Waits on `end` (this stream's wait for its source's end), then completes the stream. A
  // routine of its own whose frame is reused, over a wait kept for the stream's life: switching
  // a loop off during play makes nothing new.
  static engine::Routine WatchForEnd(std::weak_ptr<AudioStream> stream,
                                     std::shared_ptr<engine::CustomYieldInstruction> end);

  engine::Handle<engine::AudioSource> src_;
  AudioStreamContainer* container_;
  bool custom_source_;
  bool busy_ = false;
  float volume_self_ = 1;
  std::vector<Action> on_complete_;
  SafeEvent<void()> on_stop_;
  engine::RoutineHandle stop_monitor_;
  // Made with the stream, so that a first watch in a quiet frame takes no room; it only reads the
  // source, which is the stream's for its life.
  std::shared_ptr<engine::CustomYieldInstruction> end_wait_;
  engine::RoutineHandle fade_;
  std::shared_ptr<AudioSequenceStream> sequence_;
};

}  // namespace Kelvo::Audio
