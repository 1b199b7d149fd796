#include "engine/audio/audio_clip.h"

#include <cmath>

namespace engine {

AudioClip::AudioClip(std::string name, double length, int frequency, int channels, std::string path)
    : name_(std::move(name)),
      frequency_(frequency < 1 ? 1 : frequency),
      channels_(channels < 1 ? 1 : channels),
      path_(std::move(path)) {
  // NaN fails the comparison and becomes an empty clip as well.
  samples_ = length > 0 ? std::llround(length * frequency_) : 0;
}

}  // namespace engine
