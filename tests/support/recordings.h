// Recordings made in code for mixing tests, standing for the engine's sound bank: a level (every
// sample the same, so the mix shows the loudness alone) or a ramp (each sample its own time in
// seconds, so the mix shows where in the clip it reads), handed out by clip name.
//
//   engine::testing::Recordings recordings;
//   recordings.by_name["tone"] = engine::testing::Level(1.0, 0.5f, 0.5f);
//   engine.audio().mixer().setSampleSource(&recordings);
#pragma once

#include <map>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/clip_samples.h"

namespace engine::testing {

class Recordings : public ClipSampleSource {
 public:
  const ClipSamples* SamplesOf(const AudioClip& clip) override {
    auto it = by_name.find(clip.name());
    return it == by_name.end() ? nullptr : &it->second;
  }
  std::map<std::string, ClipSamples> by_name;
};

// `seconds` of stereo at the mixer's frequency, every frame `left` and `right`.
inline ClipSamples Level(double seconds, float left, float right) {
  ClipSamples level{.frequency = AudioMixer::kFrequency, .channels = 2};
  for (int64_t i = 0; i < static_cast<int64_t>(seconds * AudioMixer::kFrequency); ++i)
    level.samples.insert(level.samples.end(), {left, right});
  return level;
}

// `seconds` of mono at the mixer's frequency, each sample its own time.
inline ClipSamples Ramp(double seconds) {
  ClipSamples ramp{.frequency = AudioMixer::kFrequency, .channels = 1};
  for (int64_t i = 0; i < static_cast<int64_t>(seconds * AudioMixer::kFrequency); ++i)
    ramp.samples.push_back(static_cast<float>(i) / AudioMixer::kFrequency);
  return ramp;
}

}  // namespace engine::testing
