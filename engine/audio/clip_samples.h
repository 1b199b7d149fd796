// A clip's recording as the mixer reads it: interleaved samples from -1 to 1 at a frequency, and
// where the mixer asks for the recording of a clip.
//
// The engine's sound bank (engine/io/sound_bank.h) decodes packaged files into these; tests may
// hand the mixer their own.
//
//   engine::ClipSamples tone{.frequency = 44100, .channels = 1, .samples = {0, 0.5f, 1, 0.5f}};
//   tone.frames();   // 4
#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class AudioClip;

struct ClipSamples {
  int frequency = 44100;
  int channels = 1;
  std::vector<float> samples;  // frame after frame, each `channels` samples

  int64_t frames() const {
    return channels > 0 ? static_cast<int64_t>(samples.size()) / channels : 0;
  }
};

// Where the mixer finds recordings. Called on the main thread, in the frame's audio phase.
class ClipSampleSource {
 public:
  virtual ~ClipSampleSource() = default;
  // The recording of `clip`, or null when it has none (it is heard as silence). The samples stay
  // valid while the source lives.
  virtual const ClipSamples* SamplesOf(const AudioClip& clip) = 0;
};

}  // namespace engine
