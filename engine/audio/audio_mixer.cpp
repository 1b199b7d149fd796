#include "engine/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"

namespace engine {
namespace {

constexpr int64_t kMicrosecondsPerSecond = 1'000'000;
// Room for the voices of the most sources a scene plays at once, with their one-shots, so that
// a sound beginning takes none.
constexpr size_t kVoicesBeforeGrowing = 128;
// A delay longer than this many output frames (years) is taken as this long.
constexpr double kLongestWait = 1e15;

// Takes a loudness into 0 to 1; NaN is silence.
float Loudness(float volume) {
  return volume >= 1 ? 1 : (volume > 0 ? volume : 0);
}

}  // namespace

AudioMixer::AudioMixer() {
  voices_.reserve(kVoicesBeforeGrowing);
  voice_clips_.reserve(kVoicesBeforeGrowing);
}

void AudioMixer::Open(AudioOutput& output) {
  if (std::find(outputs_.begin(), outputs_.end(), &output) == outputs_.end())
    outputs_.push_back(&output);
}

void AudioMixer::Close(AudioOutput& output) {
  std::erase(outputs_, &output);
}

void AudioMixer::Mix(std::span<AudioSource* const> sources, ListenerState listener,
                     int64_t game_delta_us, int64_t real_delta_us) {
  int64_t frames = 0;
  if (real_delta_us >= kMicrosecondsPerSecond) {
    frames = kFrequency;
    carry_ = 0;
  } else if (real_delta_us > 0) {
    const int64_t total = carry_ + real_delta_us * kFrequency;
    frames = total / kMicrosecondsPerSecond;
    carry_ = total % kMicrosecondsPerSecond;
  }
  voices_.clear();
  voice_clips_.clear();
  frames_ = frames;
  summed_ = false;
  if (frames > 0 && game_delta_us > 0 && samples_) {
    // Game time passes this much faster than the output's.
    const double pace = static_cast<double>(game_delta_us) / static_cast<double>(real_delta_us);
    for (const AudioSource* source : sources) {
      if (!source->isPlaying() || source->mute || (listener.paused && !source->ignoreListenerPause))
        continue;
      float gain = source->volume() * Loudness(listener.volume);
      if (const auto& group = source->outputAudioMixerGroup) {
        if (group->mute)
          continue;
        gain *= Loudness(group->volume);
      }
      if (gain > 0)
        AddVoicesOf(*source, gain, pace);
    }
  }
  const MixFrame frame{.voices = voices_, .frames = frames};
  for (AudioOutput* output : outputs_) {
    if (output->takesSamples())
      output->Write(lastFrame());
    output->Follow(frame);
  }
}

std::span<const float> AudioMixer::lastFrame() const {
  if (!summed_)
    Sum();
  return mix_;
}

void AudioMixer::Sum() const {
  summed_ = true;
  // Room for the longest mix (a second) from the first, so that no later frame grows it.
  if (mix_.capacity() == 0)
    mix_.reserve(static_cast<size_t>(kFrequency * kChannels));
  // A silent frame after a silent frame clears nothing: the buffer is still silence.
  if (heard_)
    mix_.assign(static_cast<size_t>(frames_ * kChannels), 0.0f);
  else
    mix_.resize(static_cast<size_t>(frames_ * kChannels), 0.0f);
  heard_ = false;
  for (const MixVoice& voice : voices_)
    heard_ |= engine::AddVoice(voice, 0, mix_);
  if (heard_) {
    for (float& sample : mix_)
      sample = std::clamp(sample, -1.0f, 1.0f);
  }
}

std::optional<float> AudioMixer::HeardLevel(std::string_view clip_name) const {
  std::optional<float> level;
  for (size_t i = 0; i < voices_.size(); ++i) {
    if (voice_clips_[i].clip->name() != clip_name)
      continue;
    if (const std::optional<float> peak = PeakOf(voices_[i], frames_))
      level = std::max(level.value_or(0.0f), *peak);
  }
  return level;
}

void AudioMixer::AddVoicesOf(const AudioSource& source, float gain, double pace) {
  const auto step = [&](const AudioClip& clip) {
    return source.pitch * clip.frequency() * pace / kFrequency;
  };
  const bool forward = source.pitch >= 0;
  if (source.playing_ && source.clip_) {
    if (const ClipSamples* recording = samples_->SamplesOf(*source.clip_)) {
      // The delay runs in game time; the clip begins once it has.
      const double delay = static_cast<double>(source.delay_us_) / pace * kFrequency /
                           static_cast<double>(kMicrosecondsPerSecond);
      AddVoice({.recording = recording,
                .clip_samples = source.clip_->samples(),
                .clip_frequency = source.clip_->frequency(),
                .position = source.position_,
                .step = step(*source.clip_),
                .first = static_cast<int64_t>(std::min(std::ceil(delay), kLongestWait)),
                .forward = forward,
                .loop = source.loop,
                .gain = gain},
               source.clip_);
    }
  }
  for (const AudioSource::OneShot& shot : source.one_shots_) {
    if (const ClipSamples* recording = samples_->SamplesOf(*shot.clip))
      AddVoice({.recording = recording,
                .clip_samples = shot.clip->samples(),
                .clip_frequency = shot.clip->frequency(),
                .position = shot.position,
                .step = step(*shot.clip),
                .first = 0,
                .forward = forward,
                .loop = false,
                .gain = gain * shot.volume_scale},
               shot.clip);
  }
}

void AudioMixer::AddVoice(const MixVoice& voice, std::shared_ptr<const AudioClip> clip) {
  voices_.push_back(voice);
  voice_clips_.push_back({std::move(clip)});
}

}  // namespace engine
