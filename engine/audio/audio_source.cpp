/*
 * Keeps a playback position in samples, a delay in microseconds and a list of one-shots, and moves
 * them when the system calls Advance. The public calls that start, stop or hold sound set their
 * flags first and end in Relist, so the system's list of playing sources agrees with isPlaying.
 * Advance changes that answer without Relist, because the system is walking the list at that
 * moment and drops finished sources afterwards.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_system.h"
#include "engine/log.h"
#include "engine/time/time.h"

namespace engine {
namespace {

// Samples a clip moves in `delta_us` at `pitch`. The whole-number product comes first, so
// whole-pitch steps are exact and ten frames of 0.1 s make exactly one second of samples.
double SampleStep(const AudioClip& clip, int64_t delta_us, float pitch) {
  // At 44100 Hz, 100000 us gives 4410000000 before the division, past 32 bits, and 4410 samples at
  // pitch 1.
  return static_cast<double>(delta_us * clip.frequency()) * pitch / 1e6;
}

// Whether a position has run off the clip: past its end forwards, or back to its start when
// playing backwards.
bool RanOut(const AudioClip& clip, double position, float pitch) {
  return pitch >= 0 ? position >= static_cast<double>(clip.samples()) : position <= 0;
}

}  // namespace

AudioSource::AudioSource() : system_(&AudioSystem::Current()) {
  system_->Register(this);
}

AudioSource::AudioSource(const AudioSource& other)
    : Cloneable(other),
      pitch(other.pitch),
      mute(other.mute),
      loop(other.loop),
      playOnAwake(other.playOnAwake),
      ignoreListenerPause(other.ignoreListenerPause),
      outputAudioMixerGroup(other.outputAudioMixerGroup),
      system_(&AudioSystem::Current()),
      clip_(other.clip_),
      volume_(other.volume_) {
  system_->Register(this);
}

AudioSource::~AudioSource() {
  // The system holds bare pointers, so the source must leave its lists before its memory goes.
  system_->Unregister(this);
}

void AudioSource::set_clip(std::shared_ptr<AudioClip> clip) {
  if (clip == clip_)
    return;
  playing_ = false;
  delay_us_ = 0;
  position_ = 0;
  clip_ = std::move(clip);
  Relist();
}

void AudioSource::set_volume(float volume) {
  // NaN fails both comparisons and is taken as silence.
  volume_ = volume >= 1 ? 1 : (volume > 0 ? volume : 0);
}

bool AudioSource::CanPlay(const char* what) const {
  if (isActiveAndEnabled())
    return true;
  Log::Warning(std::string("AudioSource: ") + what + " on the disabled audio source of '" + name() +
               "' is ignored");
  return false;
}

void AudioSource::Play() {
  PlayDelayed(0);
}

void AudioSource::PlayDelayed(double delay) {
  if (!CanPlay("Play"))
    return;
  if (!clip_) {
    Log::Warning("AudioSource: the audio source of '" + name() + "' has no clip to play");
    return;
  }
  if (playing_ && !paused_)
    position_ = 0;
  // Backwards from 0 the clip would run out on its first step, so it starts at its end; this has
  // to follow the rewind above.
  if (pitch < 0 && position_ == 0)
    position_ = static_cast<double>(clip_->samples());
  paused_ = false;
  playing_ = true;
  delay_us_ = delay > 0 ? ToMicroseconds(delay) : 0;
  if (delay_us_ == 0)
    system_->clipHistory().Began(clip_->name());
  Relist();
}

void AudioSource::Stop() {
  playing_ = false;
  paused_ = false;
  delay_us_ = 0;
  position_ = 0;
  one_shots_.clear();
  Relist();
}

void AudioSource::Pause() {
  // An idle source must not be left paused, since PlayOneShot does not clear the flag and its
  // sound would be held.
  if (isPlaying())
    paused_ = true;
  Relist();
}

void AudioSource::UnPause() {
  paused_ = false;
  Relist();
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
  if (!CanPlay("PlayOneShot"))
    return;
  if (!clip) {
    Log::Warning("AudioSource: PlayOneShot on the audio source of '" + name() +
                 "' was given no clip");
    return;
  }
  const double start = pitch < 0 ? static_cast<double>(clip->samples()) : 0;
  // Read before the push_back below moves clip away and leaves it null.
  system_->clipHistory().Began(clip->name());
  // NaN fails the comparison and is taken as silence.
  one_shots_.push_back({std::move(clip), start, volumeScale > 0 ? volumeScale : 0});
  Relist();
}

bool AudioSource::IsPlayingClip(std::string_view clip_name) const {
  if (paused_)
    return false;
  // playing_ implies a clip: PlayDelayed refuses without one and set_clip clears the flag.
  if (playing_ && delay_us_ == 0 && clip_->name() == clip_name)
    return true;
  return std::any_of(one_shots_.begin(), one_shots_.end(),
                     [&](const OneShot& shot) { return shot.clip->name() == clip_name; });
}

double AudioSource::time() const {
  return clip_ ? position_ / clip_->frequency() : 0;
}

void AudioSource::set_time(double seconds) {
  if (!clip_)
    return;
  const double sample = std::round(seconds * clip_->frequency());
  position_ = std::clamp(sample, 0.0, static_cast<double>(clip_->samples()));
}

int64_t AudioSource::timeSamples() const {
  return clip_ ? static_cast<int64_t>(position_) : 0;
}

void AudioSource::set_timeSamples(int64_t samples) {
  if (clip_)
    position_ = static_cast<double>(std::clamp<int64_t>(samples, 0, clip_->samples()));
}

void AudioSource::OnEnable() {
  if (playOnAwake && clip_)
    Play();
}

void AudioSource::OnDisable() {
  Stop();
}

void AudioSource::Advance(int64_t game_delta_us, bool listener_paused) {
  if (!isPlaying() || (listener_paused && !ignoreListenerPause))
    return;
  for (OneShot& shot : one_shots_)
    shot.position += SampleStep(*shot.clip, game_delta_us, pitch);
  std::erase_if(one_shots_,
                [this](const OneShot& shot) { return RanOut(*shot.clip, shot.position, pitch); });
  if (!playing_)
    return;
  // With 30000 us of delay left and a 50000 us frame, the wait takes 30000 and the clip moves by
  // the other 20000. Testing waited > 0 keeps a play without delay from being counted again each
  // frame.
  const int64_t waited = std::min(delay_us_, game_delta_us);
  delay_us_ -= waited;
  if (waited > 0 && delay_us_ == 0)
    system_->clipHistory().Began(clip_->name());
  AdvanceClip(game_delta_us - waited);
}

void AudioSource::AdvanceClip(int64_t delta_us) {
  // A frame spent wholly on the delay must not reach RanOut, which would end a clip whose position
  // was set to its end before it began.
  if (delta_us == 0)
    return;
  position_ += SampleStep(*clip_, delta_us, pitch);
  if (!RanOut(*clip_, position_, pitch))
    return;
  const double end = static_cast<double>(clip_->samples());
  if (loop && end > 0) {
    // With an end of 1000, 1030 wraps to 30, and backwards -30 becomes 970. fmod by 0 gives NaN,
    // hence the end > 0 test.
    position_ = std::fmod(position_, end);
    // Backwards, the start is where the clip wraps to its end.
    if (position_ < 0 || (pitch < 0 && position_ == 0))
      position_ += end;
    return;
  }
  playing_ = false;
  position_ = 0;
}

}  // namespace engine
