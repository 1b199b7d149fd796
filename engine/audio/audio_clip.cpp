#include "engine/audio/audio_clip.h"

#include <atomic>
#include <cmath>

namespace engine {

namespace {

uint64_t NextSerial() {
  // Atomic, so that a clip may be made on any thread.
  static std::atomic<uint64_t> next{1};
  return next.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace

AudioClip::AudioClip(std::string name, double length, int frequency, int channels, std::string path)
    : name_(std::move(name)),
      frequency_(frequency < 1 ? 1 : frequency),
      channels_(channels < 1 ? 1 : channels),
      path_(std::move(path)),
      serial_(NextSerial()) {
  // NaN fails the comparison and becomes an empty clip as well.
  samples_ = length > 0 ? std::llround(length * frequency_) : 0;
}

}  // namespace engine
