// The story's self-timed sound: one clip on one audio source, held by a component that keeps
// its own clock in real time, reports each pass through the clip and its own end, and destroys
// itself when the clip is over. Voice lines (SoundEffectsController) and effects (SFX) play on
// tracks.
//
// A track ends by itself (atEndOfSound true) in the first frame step after its non-looping
// source stops, or once it has played its loop time; a track with a negative loop time never
// ends by itself. A source that does not play is left alone while it loops or while the listener
// pause holds every source. Each frame step, in the Update phase:
//   dt = real time since the last step x pitch;
//   while playing, playing and clip time grow by dt, and each wrap past the clip's end raises
//   complete_action with the new position; then processing is raised.
// The clocks count microseconds of the engine's real time, so a 1 s loop at 10 frames a second
// ends on the 10th frame step.
// Destroying a track, by DestroyTrack, by destroying the component or with its scene, raises
// destroy_action once and takes the track's own object (or the track and its source) away.
//
//   SoundTrack* line = SoundTrack::PlaySound(clip, 1, 1, 0, 0);   // plays once, then ends
//   line->destroy_action += SoundTrack::DestroySound::Call(this, &Channel::OnLineEnded);
#pragma once

#include <limits>
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/callback.h"
#include "engine/event.h"
#include "engine/objects/component.h"
#include "engine/objects/game_object.h"

namespace Bomsel {

class SoundTrack : public engine::Component {
 public:
  using Clip = std::shared_ptr<engine::AudioClip>;
  // Plain multicast callbacks: a handler may be held more than once; a failing one is logged.
  using ProcessingSound = engine::Event<void(SoundTrack&)>;
  // The track, and its position after the wrap.
  using CompleteSound = engine::Event<void(SoundTrack&, float)>;
  // The track, whether it ended by itself, its position in the clip and the clip played.
  using DestroySound = engine::Event<void(SoundTrack&, bool, float, const Clip&)>;

  static constexpr engine::EventOptions kHandlers = {
      .log_prefix = "SoundTrack", .subscribers = engine::Subscribers::Repeatable};
  static constexpr double kEndless = std::numeric_limits<float>::infinity();

  // A track on a new object "[~SOUND]<clip name>" in the active scene, which goes with the
  // track. A loop time of 0 plays the clip once; below 0 loops without end; above 0 loops until
  // that much has played. Null without a clip.
  static SoundTrack* PlaySound(const Clip& clip, float volume, float pitch, float loop_time,
                               float delay_time);
  // A track and a new audio source on `target`; destroying the track removes both.
  static SoundTrack* PlaySound(engine::GameObject& target, const Clip& clip, float volume,
                               float pitch, float loop_time, float delay_time);

  // Destroys the track from outside (atEndOfSound false).
  void DestroyTrack() { Destroy(false); }
  // Restarts the clocks from now.
  void InitTrack();
  // Jumps to `time` seconds into the clip; the playing time moves by as much.
  void setTimePosition(float time);

  template <class Event, class Call>
  static bool IsHandlerAttached(const Event& event, const Call& handler) {
    return event.Contains(handler);
  }

  float volume() const;
  void set_volume(float volume);
  float pitch() const;
  void set_pitch(float pitch);

  engine::AudioSource* AudioSrc() const { return audioSrc.get(); }
  const Clip& clip() const { return clip_; }
  // Seconds.
  float time_position() const { return Seconds(time_position_us_); }
  float playing_time() const { return Seconds(playing_time_us_); }
  float life_time() const { return Seconds(life_time_us_); }
  float loop_time() const { return Seconds(loop_time_us_); }
  float delay_time() const { return Seconds(delay_time_us_); }
  bool was_started() const { return was_started_; }
  float length() const { return Seconds(length_us_); }
  // Real time at which the track was made, and at which its playback begins.
  float created_time() const { return Seconds(start_time_us_ - delay_time_us_); }
  float startTime() const { return Seconds(start_time_us_); }
  // Destruction has begun: the track is over, though its object lives to the frame's end.
  bool isDestroyed() const { return destroyed; }

  CompleteSound complete_action{kHandlers};
  ProcessingSound start_action{kHandlers};
  ProcessingSound processing{kHandlers};
  DestroySound destroy_action{kHandlers};

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  void Destroy(bool at_end_of_sound);
  // Adds the clip time `delta`, wrapping past the clip's end with complete_action.
  void Advance(double delta_us);
  // The delayed start: plays once the start time has come, then leaves `processing`.
  void StartWhenDue(SoundTrack& track);

  static float Seconds(double us) { return static_cast<float>(us / 1e6); }
  static double NowUs();

  bool ownObject = false;
  engine::Handle<engine::AudioSource> audioSrc;
  Clip clip_;
  // Real time at the previous frame step.
  double last_time_position_us_ = 0;
  // Position in the clip, kept in [0, length).
  double time_position_us_ = 0;
  // Grows only while the source plays.
  double playing_time_us_ = 0;
  double life_time_us_ = 0;
  // Playing time after which the track ends.
  double loop_time_us_ = 0;
  double delay_time_us_ = 0;
  bool was_started_ = false;
  double length_us_ = 0;
  // Real time at which playback begins: creation plus the delay.
  double start_time_us_ = 0;
  bool destroyed = false;
};

}  // namespace Bomsel
