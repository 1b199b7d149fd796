#include "engine/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"

namespace engine {
namespace {

constexpr int64_t kMicrosecondsPerSecond = 1'000'000;

// Takes a loudness into 0 to 1; NaN is silence.
float Loudness(float volume) {
  return volume >= 1 ? 1 : (volume > 0 ? volume : 0);
}

// One clip sounding in the frame: its recording, where it stands and how far it moves an output
// frame, in samples of the clip.
struct Voice {
  const ClipSamples& recording;
  const AudioClip& clip;
  double position;
  double step;
  bool forward;
  bool loop;
  float gain;
};

// Adds `voice` to the interleaved stereo `mix` from output frame `first` on, until the clip runs
// out as the source's own advance sees it (past its end, or back to its start when backwards),
// wrapping a looping clip; whether it added any sample. The recording is read at the clip's time,
// between its frames by a straight line; a recording shorter than its clip is silence after its
// end.
bool AddVoice(Voice voice, int64_t first, std::span<float> mix) {
  bool added = false;
  const double end = static_cast<double>(voice.clip.samples());
  const double to_recording =
      static_cast<double>(voice.recording.frequency) / voice.clip.frequency();
  const int64_t recorded = voice.recording.frames();
  const int channels = voice.recording.channels;
  const float* samples = voice.recording.samples.data();
  const int64_t frames = static_cast<int64_t>(mix.size()) / AudioMixer::kChannels;
  double position = voice.position;
  for (int64_t i = std::max<int64_t>(first, 0); i < frames; ++i) {
    if (voice.forward ? position >= end : position <= 0) {
      if (!voice.loop || end <= 0)
        return added;
      position = std::fmod(position, end);
      if (position < 0 || (!voice.forward && position == 0))
        position += end;
    }
    const double at = position * to_recording;
    const auto index = static_cast<int64_t>(at);
    if (index >= 0 && index < recorded) {
      const float part = static_cast<float>(at - static_cast<double>(index));
      const float* here = samples + index * channels;
      const float* next = index + 1 < recorded ? here + channels : here;
      const float left = here[0] + (next[0] - here[0]) * part;
      const float right = channels > 1 ? here[1] + (next[1] - here[1]) * part : left;
      mix[2 * i] += voice.gain * left;
      mix[2 * i + 1] += voice.gain * right;
      added = true;
    }
    position += voice.step;
  }
  return added;
}

}  // namespace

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
  // Room for the longest mix (a second) from the first, so that no later frame grows it.
  if (mix_.capacity() == 0)
    mix_.reserve(static_cast<size_t>(kFrequency * kChannels));
  // A silent frame after a silent frame clears nothing: the buffer is still silence.
  if (heard_)
    mix_.assign(static_cast<size_t>(frames * kChannels), 0.0f);
  else
    mix_.resize(static_cast<size_t>(frames * kChannels), 0.0f);
  heard_ = false;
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
        MixSource(*source, gain, pace);
    }
    if (heard_) {
      for (float& sample : mix_)
        sample = std::clamp(sample, -1.0f, 1.0f);
    }
  }
  for (AudioOutput* output : outputs_)
    output->Write(mix_);
}

void AudioMixer::MixSource(const AudioSource& source, float gain, double pace) {
  const auto step = [&](const AudioClip& clip) {
    return source.pitch * clip.frequency() * pace / kFrequency;
  };
  const bool forward = source.pitch >= 0;
  if (source.playing_ && source.clip_) {
    if (const ClipSamples* recording = samples_->SamplesOf(*source.clip_)) {
      // The delay runs in game time; the clip begins once it has.
      const double delay = static_cast<double>(source.delay_us_) / pace * kFrequency /
                           static_cast<double>(kMicrosecondsPerSecond);
      heard_ |= AddVoice(
          {*recording, *source.clip_, source.position_, step(*source.clip_), forward, source.loop,
           gain},
          static_cast<int64_t>(std::min(std::ceil(delay), static_cast<double>(kFrequency))), mix_);
    }
  }
  for (const AudioSource::OneShot& shot : source.one_shots_) {
    if (const ClipSamples* recording = samples_->SamplesOf(*shot.clip))
      heard_ |= AddVoice({*recording, *shot.clip, shot.position, step(*shot.clip), forward, false,
                          gain * shot.volume_scale},
                         0, mix_);
  }
}

}  // namespace engine
