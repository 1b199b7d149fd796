#include "engine/audio/mix_voice.h"

#include <algorithm>
#include <cmath>

namespace engine {

VoiceAdded AddVoice(const MixVoice& voice, int64_t from, std::span<float> mix) {
  VoiceAdded result;
  const ClipSamples& recording = *voice.recording;
  const double end = static_cast<double>(voice.clip_samples);
  const double to_recording = static_cast<double>(recording.frequency) / voice.clip_frequency;
  const int64_t recorded = recording.frames();
  const int channels = recording.channels;
  const float* samples = recording.samples.data();
  const int64_t frames = static_cast<int64_t>(mix.size()) / 2;
  // Where the clip stands at the mix's first output frame it sounds in.
  const int64_t begin = std::max<int64_t>(voice.first - from, 0);
  double position = voice.position;
  if (from > voice.first)
    position += static_cast<double>(from - voice.first) * voice.step;
  float loudest = 0;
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
      mix[2 * i] += voice.gain * left;
      mix[2 * i + 1] += voice.gain * right;
      loudest = std::max({loudest, std::fabs(left), std::fabs(right)});
      result.added = true;
    }
    position += voice.step;
  }
  result.peak = voice.gain * loudest;
  return result;
}

}  // namespace engine
