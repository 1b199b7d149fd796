/*
 * Drives one audio source through a play: it applies the request, waits for the end and cleans up.
 * Each way to an end passes through the immediate stop, which clears the busy flag before it runs
 * the stop actions; natural completion runs its own actions after that. A single clip is watched
 * by the stop monitor, while a queue reports its own end. The request's volume is kept apart from
 * the group's, so either can change during play without losing the other.
 */
#include "framework/audio/audio_stream.h"

#include <algorithm>
#include <cmath>

#include "engine/log.h"
#include "engine/math/math.h"
#include "engine/time/time.h"
#include "framework/audio/audio_handler.h"
#include "framework/audio/audio_sequence_stream.h"
#include "framework/audio/audio_stream_container.h"
#include "framework/audio/wait_for_end_audio_source.h"
#include "framework/services/coroutine_handler.h"
#include "framework/services/enum_names.h"
#include "framework/services/utils.h"
#include "framework/settings/kelvo_settings.h"

namespace Kelvo::Audio {
namespace {

void LogDebug(const std::string& text, bool error) {
  if (error) {
    engine::Log::Error(text);
  } else if (KelvoSettings::settings().audio_controller_debug) {
    engine::Log::Info(text);
  }
}

std::vector<std::string> ClipNames(const std::vector<std::shared_ptr<engine::AudioClip>>& clips) {
  std::vector<std::string> names;
  names.reserve(clips.size());
  for (const auto& clip : clips)
    names.push_back(clip ? clip->name() : "null");
  return names;
}

}  // namespace

// Binding needs the shared pointer, which does not exist yet inside the constructor, so the two
// steps are joined here; Play also relies on shared ownership through shared_from_this.
std::shared_ptr<AudioStream> AudioStream::Create(engine::AudioSource* src,
                                                 AudioStreamContainer* container,
                                                 bool custom_source) {
  auto stream = std::make_shared<AudioStream>(src, container, custom_source);
  container->BindStream(stream);
  return stream;
}

AudioStream::AudioStream(engine::AudioSource* src, AudioStreamContainer* container,
                         bool custom_source)
    : src_(src),
      container_(container),
      custom_source_(custom_source),
      end_wait_(std::make_shared<WaitForEndAudioSource>(src)) {
  if (src)
    src->playOnAwake = false;
}

// Expects an idle stream, since nothing here ends an earlier play, and with firstOnly a request
// holding at least one clip, whose front is read directly.
PlayingSound AudioStream::Play(const AudioHandler& handler, bool firstOnly) {
  engine::AudioSource* src = src_.get();
  if (!src) {
    LogMessage("Play is called on null AudioSource", true);
    return PlayingSound::Empty;
  }
  // A plain stop leaves the completion actions in place, so they are replaced here; otherwise an
  // earlier request's actions would run at the end of this one.
  on_complete_ = handler.complete_action;
  on_stop_.Clear();
  src->ignoreListenerPause = handler.ignore_pause;
  src->outputAudioMixerGroup = handler.mixer_group;
  src->pitch = handler.pitch;
  src->mute = container_->IsMuted();
  busy_ = true;
  set_volume(handler.volume);

  if (firstOnly) {
    const std::shared_ptr<engine::AudioClip>& clip = handler.audio_clips.front();
    src->loop = handler.loop;
    src->set_clip(clip);
    // The start time wraps around the clip: 7.5 s into a 3 s clip starts at 1.5 s. The length
    // check keeps fmod from a zero divisor, which would give NaN.
    const bool offset = clip && handler.start_time > 0 && clip->length() > 0;
    src->set_time(offset ? std::fmod(handler.start_time, clip->length()) : 0);
    src->Play();
    // A looping clip has no end to wait for; set_loop(false) starts the monitor later.
    if (!handler.loop)
      StartSoundStopMonitor();
    LogClip("Play");
  } else {
    // Repetition is the queue's own work; a looping source would hold it at one clip.
    src->loop = false;
    src->set_time(0);
    sequence_ = AudioSequenceStream::Start(shared_from_this(), handler);
    if (KelvoSettings::settings().audio_controller_debug)
      LogMessage("Playing sequence " + Utils::ConvertToString(ClipNames(handler.audio_clips)));
  }
  return PlayingSound(shared_from_this());
}

void AudioStream::Stop() {
  if (!busy_)
    return;
  // Leaving its group may drop the last owner of a custom stream.
  const std::shared_ptr<AudioStream> self = shared_from_this();
  CoroutineHandler::Stop(fade_);
  fade_ = {};
  if (sequence_) {
    sequence_->End();
    sequence_.reset();
  }
  if (custom_source_)
    container_->UnbindStream(this);
  KillSoundStopMonitor();
  // Cleared before the stop actions run, so an action sees an idle stream and its own call to Stop
  // returns at once.
  busy_ = false;
  if (engine::AudioSource* src = src_.get()) {
    LogClip("Stopped");
    src->Stop();
    src->set_clip(nullptr);
  } else {
    LogMessage("Stop is called on null AudioSource");
  }
  on_stop_.InvokeAndClear();
}

void AudioStream::Stop(float fade_duration) {
  if (fade_duration <= 0) {
    Stop();
    return;
  }
  if (!busy_)
    return;
  // A new fade replaces the running one and takes over from the volume reached so far, so the
  // sound does not jump.
  CoroutineHandler::Stop(fade_);
  fade_ = CoroutineHandler::Start(Fade(weak_from_this(), fade_duration), /*bindOnScene=*/false);
}

engine::Routine AudioStream::Fade(std::weak_ptr<AudioStream> stream, float duration) {
  constexpr float kTarget = 0;
  float start = 0;
  if (auto self = stream.lock()) {
    if (!self->loop())
      duration = std::min(duration, static_cast<float>(self->timeLeft()));
    engine::AudioSource* src = self->src_.get();
    // No time left (a clip played faster than normal near its end) gives no usable speed.
    if (!src || duration <= 0) {
      if (src)
        src->set_volume(kTarget);
      self->fade_ = {};
      self->Stop();
      co_return;
    }
    start = src->volume();
  } else {
    co_return;
  }
  const float speed = Utils::CalcMultiplier(start, kTarget, duration);
  const int64_t duration_us = engine::ToMicroseconds(duration);
  // Whole microseconds of faded time, so a fade lasts exactly its duration in frames.
  int64_t faded_us = 0;
  // Each pass waits a frame first: half a second in frames of 20,000 microseconds takes 25 passes.
  // The stream is locked anew each time, so a fade does not keep it alive.
  while (faded_us < duration_us) {
    co_yield nullptr;
    auto self = stream.lock();
    if (!self)
      co_return;
    engine::AudioSource* src = self->src_.get();
    if (!src)
      break;
    const engine::Clock& clock = engine::Clock::Current();
    // A source that ignores the listener pause fades in real time, so its fade goes on while game
    // time stands still.
    faded_us += src->ignoreListenerPause ? clock.unscaled_delta_us() : clock.delta_us();
    src->set_volume(engine::MoveTowards(start, kTarget,
                                        speed * static_cast<float>(engine::ToSeconds(faded_us))));
  }
  if (auto self = stream.lock()) {
    // Forgets the fade's own handle first, so that Stop does not stop the routine it is called
    // from.
    self->fade_ = {};
    self->Stop();
  }
}

void AudioStream::CompleteStream() {
  if (!busy_)
    return;
  const std::shared_ptr<AudioStream> self = shared_from_this();
  // Taken before the stop: a stop action may already start the next request on this stream.
  std::vector<Action> actions = std::move(on_complete_);
  on_complete_.clear();
  Stop();
  LogClip("Completed");
  for (const Action& action : actions) {
    try {
      action();
    } catch (const std::exception& e) {
      Utils::LogException(e, "Audio On Complete");
    }
  }
}

void AudioStream::set_volume(float value) {
  volume_self_ = value;
  if (engine::AudioSource* src = src_.get())
    src->set_volume(container_->VolumeMultiplierForStreams() * value);
}

// The request's own volume stays untouched: at 0.5, a group change from 0.8 to 0.4 moves the
// source from 0.4 to 0.2, and a later change back restores 0.4.
void AudioStream::OnGroupVolume(float v) {
  if (engine::AudioSource* src = src_.get())
    src->set_volume(volume_self_ * v);
}

void AudioStream::OnGroupMute(bool mute) {
  if (engine::AudioSource* src = src_.get())
    src->mute = mute;
}

bool AudioStream::loop() const {
  if (sequence_)
    return sequence_->repeats < 0;
  const engine::AudioSource* src = src_.get();
  return src && src->loop;
}

void AudioStream::set_loop(bool loop) {
  engine::AudioSource* src = src_.get();
  if (busy_ && sequence_) {
    // Zero lets the current pass finish, since the queue starts over only for a negative count or
    // one above 1.
    sequence_->repeats = loop ? -1 : 0;
    if (src)
      src->loop = false;
    return;
  }
  if (src)
    src->loop = loop;
  if (!busy_)
    return;
  // A busy single clip is monitored only while it does not loop, so switching the loop on ends the
  // watch and switching it off begins one.
  if (loop) {
    KillSoundStopMonitor();
  } else {
    StartSoundStopMonitor();
  }
}

void AudioStream::Loops(int repetitions) {
  if (sequence_) {
    sequence_->repeats = repetitions;
    if (engine::AudioSource* src = src_.get())
      src->loop = false;
    return;
  }
  if (repetitions < 0) {
    set_loop(true);
    return;
  }
  set_loop(false);
  LogClip(
      "Set repetitions not supported for started single play. Try set number of repetitions "
      "before Start playback.",
      true);
}

double AudioStream::timeLeft() const {
  const engine::AudioSource* src = src_.get();
  if (!busy_ || !src || !src->clip())
    return 0;
  return src->clip()->length() / src->pitch - src->time();
}

double AudioStream::length() const {
  if (sequence_)
    return sequence_->length();
  const engine::AudioSource* src = src_.get();
  if (!src || !src->clip())
    return 0;
  // Pitch changes how long a clip lasts: 3 s at pitch 1.5 take 2 s. A negative pitch plays
  // backwards, hence the absolute value.
  return src->clip()->length() / std::abs(src->pitch);
}

bool AudioStream::IsPlayingClip(std::string_view clip_name) const {
  if (!busy_)
    return false;
  if (sequence_) {
    return std::any_of(sequence_->clips().begin(), sequence_->clips().end(),
                       [clip_name](const std::shared_ptr<engine::AudioClip>& clip) {
                         return clip && EqualsIgnoreCase(clip->name(), clip_name);
                       });
  }
  const std::shared_ptr<engine::AudioClip> clip = GetClip();
  return clip && EqualsIgnoreCase(clip->name(), clip_name);
}

std::shared_ptr<engine::AudioClip> AudioStream::GetClip() const {
  const engine::AudioSource* src = src_.get();
  return src ? src->clip() : nullptr;
}

std::string AudioStream::GetClipName() const {
  const std::shared_ptr<engine::AudioClip> clip = GetClip();
  return clip ? clip->name() : std::string();
}

std::string AudioStream::GetName() const {
  const engine::AudioSource* src = src_.get();
  return src ? src->name() : "source is missing";
}

bool AudioStream::ignoreListenerPause() const {
  const engine::AudioSource* src = src_.get();
  return src && src->ignoreListenerPause;
}

void AudioStream::AddOnComplete(const Action& action) {
  if (!action.empty())
    on_complete_.push_back(action);
}

// Removes one match at a time, so an action added twice needs two removals.
void AudioStream::RemoveOnComplete(const Action& action) {
  auto it = std::find(on_complete_.begin(), on_complete_.end(), action);
  if (it != on_complete_.end())
    on_complete_.erase(it);
}

void AudioStream::StartSoundStopMonitor() {
  if (stop_monitor_.running())
    return;
  stop_monitor_ =
      CoroutineHandler::Start(WatchForEnd(weak_from_this(), end_wait_), /*bindOnScene=*/false);
}

engine::Routine AudioStream::WatchForEnd(std::weak_ptr<AudioStream> stream,
                                         std::shared_ptr<engine::CustomYieldInstruction> end) {
  // The stream is held weakly during the wait, so the watch alone does not keep a dropped stream
  // alive.
  co_yield end;
  try {
    if (auto self = stream.lock())
      self->CompleteStream();
  } catch (const std::exception& e) {
    Utils::LogException(e, "CoroutineHandler");
  }
}

void AudioStream::KillSoundStopMonitor() {
  CoroutineHandler::Stop(stop_monitor_);
  stop_monitor_ = {};
}

void AudioStream::LogMessage(std::string_view msg, bool error) {
  LogDebug("AudioStream: " + std::string(msg), error);
}

void AudioStream::LogClip(std::string_view msg, bool error) const {
  LogDebug("Audio " + GetName() + " [" + GetClipName() + "] " + std::string(msg), error);
}

}  // namespace Kelvo::Audio
