// The handle of a started sound: alive from the start until its stream stops, naturally or not.
//
// Copies share one handle. Setters change the playing sound while the handle is alive and do
// nothing once it is dead (with `allowWarnings` the use is reported in the controller's debug
// log); completion and stop actions given to a dead handle run on the next frame. A step routine
// can yield a handle: it waits while the sound plays, and a dead handle waits while the scene
// switch gate refuses plays.
//
//   PlayingSound sound = AudioControllerBase::Play(clips).Group(2).Loop(true).Start();
//   sound.Volume(0.5f).OnComplete(engine::Callback<void()>(this, &Playlist::Next));
//   co_yield sound;
#pragma once

#include <memory>

#include "engine/audio/audio_mixer_group.h"
#include "engine/callback.h"
#include "engine/time/routine.h"

namespace Kelvo::Audio {

class AudioStream;

class PlayingSound {
 public:
  using Action = engine::Callback<void()>;

  // A handle with no stream, never alive.
  static const PlayingSound Empty;

  PlayingSound() = default;
  // A handle on `stream`: alive when the stream is busy, dead from the start otherwise.
  explicit PlayingSound(std::shared_ptr<AudioStream> stream);

  // The stream's own volume; a negative value means 1.
  PlayingSound& Volume(float volume);
  PlayingSound& Loop(bool loop);
  PlayingSound& Loops(int repetitions);
  PlayingSound& Pitch(float pitch);
  PlayingSound& MixerGroup(std::shared_ptr<engine::AudioMixerGroup> mixer_group);
  PlayingSound& OnComplete(const Action& callback);
  PlayingSound& OnStop(const Action& callback);
  // Stops the sound at once; its completion actions do not run.
  void Stop();

  // A sequence: its full length; a single clip: the seconds left; 0.1 once dead.
  float TimeLeft() const;
  bool IsPlaying() const;
  bool IsSequence() const;
  // Leaves the stream's stop event and becomes dead.
  void Dispose();

  bool allowWarnings() const;
  void set_allowWarnings(bool allow);
  // The stream while alive, null once dead.
  std::shared_ptr<AudioStream> stream() const;

  explicit operator float() const { return TimeLeft(); }
  // The wait of a step routine on this sound.
  operator engine::Instruction() const;

  // Both dead (a default handle counts as dead), or both alive on the same stream.
  friend bool operator==(const PlayingSound& a, const PlayingSound& b);

 private:
  struct Link;
  // The stream when alive; null and, with warnings allowed, the dead-handle message otherwise.
  AudioStream* Alive() const;

  std::shared_ptr<Link> link_;
};

inline const PlayingSound PlayingSound::Empty{};

}  // namespace Kelvo::Audio
