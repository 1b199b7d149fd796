/*
 * Runs a clip by its own microsecond clock. PlaySound builds the component and its source, then
 * either plays at once or hangs StartWhenDue on processing. Update measures the time since the
 * last step, moves the clocks through Advance and decides whether the track is over. Endings from
 * inside and outside meet in Destroy, whose flag lets the announcement and removal happen once.
 */
#include "story/sound/sound_track.h"

#include <cmath>
#include <string>

#include "engine/audio/audio_listener.h"
#include "engine/time/time.h"

namespace Bomsel {

double SoundTrack::NowUs() {
  // Whole microseconds add up exactly in a double: ten steps of 100000 reach a 1 s loop at
  // 1000000, while ten additions of 0.1 stop just short of 1.
  return std::round(engine::Time::realtimeSinceStartup() * 1e6);
}

SoundTrack* SoundTrack::PlaySound(const Clip& clip, float volume, float pitch, float loop_time,
                                  float delay_time) {
  // Tested before the holder is made, so a missing clip leaves no empty object in the scene.
  if (!clip)
    return nullptr;
  engine::GameObject* holder = engine::GameObject::Create("[~SOUND]" + clip->name());
  SoundTrack* track = PlaySound(*holder, clip, volume, pitch, loop_time, delay_time);
  track->ownObject = true;
  return track;
}

SoundTrack* SoundTrack::PlaySound(engine::GameObject& target, const Clip& clip, float volume,
                                  float pitch, float loop_time, float delay_time) {
  if (!clip)
    return nullptr;
  auto* track = target.AddComponent<SoundTrack>();
  auto* source = target.AddComponent<engine::AudioSource>();
  track->audioSrc = source;
  track->clip_ = clip;
  source->set_clip(clip);
  source->set_volume(volume);
  source->pitch = pitch;
  track->delay_time_us_ = delay_time * 1e6;
  track->length_us_ = std::round(clip->length() * 1e6);
  if (loop_time == 0) {
    track->loop_time_us_ = track->length_us_;
    source->loop = false;
  } else {
    source->loop = true;
    track->loop_time_us_ = loop_time < 0 ? kEndless : loop_time * 1e6;
  }
  track->InitTrack();
  if (delay_time > 0) {
    // Must follow InitTrack, which sets the start to now and would wipe out the delay.
    track->start_time_us_ += track->delay_time_us_;
    track->processing += ProcessingSound::Call(track, &SoundTrack::StartWhenDue);
  } else {
    source->Play();
    track->was_started_ = true;
  }
  return track;
}

void SoundTrack::InitTrack() {
  start_time_us_ = last_time_position_us_ = NowUs();
  time_position_us_ = playing_time_us_ = 0;
}

void SoundTrack::StartWhenDue(SoundTrack&) {
  if (NowUs() < start_time_us_)
    return;
  if (engine::AudioSource* source = audioSrc.get())
    source->Play();
  processing -= ProcessingSound::Call(this, &SoundTrack::StartWhenDue);
  was_started_ = true;
  // Raised for delayed starts; a track that PlaySound starts at once does not raise it.
  start_action.Invoke(*this);
}

void SoundTrack::Advance(double delta_us) {
  time_position_us_ += delta_us;
  // One call raises complete_action at most once: a 1 s clip at 0.9 s moved by 2.3 s wraps from
  // 3.2 to 0.2 with one event.
  if (time_position_us_ >= length_us_) {
    // A clip of no length has no position to wrap to.
    time_position_us_ = length_us_ > 0 ? std::fmod(time_position_us_, length_us_) : 0;
    complete_action.Invoke(*this, Seconds(time_position_us_));
  }
}

void SoundTrack::setTimePosition(float time) {
  // Measured from the wrapped position, so a jump from 2 s back to 0.5 s also takes 1.5 s off the
  // playing time and a looping track lasts longer.
  const double delta_us = time * 1e6 - time_position_us_;
  if (engine::AudioSource* source = audioSrc.get())
    source->set_timeSamples(static_cast<int64_t>(clip_->frequency() * static_cast<double>(time)));
  playing_time_us_ += delta_us;
  Advance(delta_us);
}

void SoundTrack::Update() {
  if (destroyed)
    return;
  engine::AudioSource* source = audioSrc.get();
  const double now_us = NowUs();
  const double delta_us = (now_us - last_time_position_us_) * (source ? source->pitch : 1);
  // A track still waiting for its delay has a silent source too; without this test it would be
  // taken for finished.
  if (was_started_) {
    if (source && source->isPlaying()) {
      playing_time_us_ += delta_us;
      Advance(delta_us);
    } else if (!(source && source->loop) && !engine::AudioListener::pause()) {
      Destroy(true);
      return;
    }
  }
  life_time_us_ += delta_us;
  // Moved on even while nothing plays, so a delay or pause is not added to the clip time later.
  last_time_position_us_ = now_us;
  if (playing_time_us_ >= loop_time_us_)
    Destroy(true);
  else
    processing.Invoke(*this);
}

void SoundTrack::OnDestroy() {
  Destroy(false);
}

void SoundTrack::Destroy(bool at_end_of_sound) {
  if (destroyed)
    return;
  // Set before the handlers run: a handler that destroys the track again, or the OnDestroy that
  // follows, returns at the top.
  destroyed = true;
  // A 2 s clip looped for 5 s at pitch 1 reports 1 s here.
  const float offset =
      Seconds(length_us_ > 0 ? std::fmod(time_position_us_, length_us_) : time_position_us_);
  destroy_action.Invoke(*this, at_end_of_sound, offset, clip_);
  if (ownObject) {
    engine::Destroy(&gameObject());
  } else {
    engine::Destroy(audioSrc.get());
    engine::Destroy(this);
  }
}

float SoundTrack::volume() const {
  const engine::AudioSource* source = audioSrc.get();
  return source ? source->volume() : 0;
}

void SoundTrack::set_volume(float volume) {
  if (engine::AudioSource* source = audioSrc.get())
    source->set_volume(volume);
}

float SoundTrack::pitch() const {
  const engine::AudioSource* source = audioSrc.get();
  return source ? source->pitch : 1;
}

void SoundTrack::set_pitch(float pitch) {
  if (engine::AudioSource* source = audioSrc.get())
    source->pitch = pitch;
}

}  // namespace Bomsel
