#include "engine/audio/mix_voice.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Walks `voice` over output frames `from` to `from + frames` of its frame as AddVoice describes,
// handing `heard(i, left, right)` each output frame it sounds in (`i` counted from `from`), its
// recording's values there before the gain; whether it sounded in any.
template <class Heard>
bool WalkVoice(const MixVoice& voice, int64_t from, int64_t frames, Heard heard) {
  bool sounded = false;
  const ClipSamples& recording = *voice.recording;
  const double end = static_cast<double>(voice.clip_samples);
  const double to_recording = static_cast<double>(recording.frequency) / voice.clip_frequency;
  const int64_t recorded = recording.frames();
  const int channels = recording.channels;
  const float* samples = recording.samples.data();
  // Where the clip stands at the first output frame it sounds in.
  const int64_t begin = std::max<int64_t>(voice.first - from, 0);
  double position = voice.position;
  if (from > voice.first)
    position += static_cast<double>(from - voice.first) * voice.step;
  for (int64_t i = begin; i < frames; ++i) {
    if (voice.forward ? position >= end : position <= 0) {
      if (!voice.loop || end <= 0)
        break;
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
      heard(i, left, right);
      sounded = true;
    }
    position += voice.step;
  }
  return sounded;
}

}  // namespace

bool AddVoice(const MixVoice& voice, int64_t from, std::span<float> mix) {
  const float gain = voice.gain;
  float* out = mix.data();
  return WalkVoice(voice, from, static_cast<int64_t>(mix.size()) / 2,
                   [gain, out](int64_t i, float left, float right) {
                     out[2 * i] += gain * left;
                     out[2 * i + 1] += gain * right;
                   });
}

std::optional<float> PeakOf(const MixVoice& voice, int64_t frames) {
  float loudest = 0;
  const bool sounded = WalkVoice(voice, 0, frames, [&loudest](int64_t, float left, float right) {
    loudest = std::max({loudest, std::fabs(left), std::fabs(right)});
  });
  if (!sounded)
    return std::nullopt;
  return voice.gain * loudest;
}

}  // namespace engine
