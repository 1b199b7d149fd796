/*
 * Keeps samples in a circular buffer, with the write point worked out from the start and the
 * count, so both change under one lock.
 */
#include "engine/audio/sample_ring.h"

#include <algorithm>

namespace engine {

size_t SampleRing::Write(std::span<const float> samples) {
  std::lock_guard lock(mutex_);
  const size_t taken = std::min(samples.size(), buffer_.size() - size_);
  // With capacity 8, start 6 and 1 held, new samples land at 7, then 0.
  for (size_t i = 0; i < taken; ++i)
    buffer_[(start_ + size_ + i) % buffer_.size()] = samples[i];
  size_ += taken;
  return taken;
}

size_t SampleRing::Read(std::span<float> out) {
  std::lock_guard lock(mutex_);
  const size_t held = std::min(out.size(), size_);
  for (size_t i = 0; i < held; ++i)
    out[i] = buffer_[(start_ + i) % buffer_.size()];
  std::fill(out.begin() + static_cast<std::ptrdiff_t>(held), out.end(), 0.0f);
  // The remainder by a zero capacity would be undefined.
  if (!buffer_.empty())
    start_ = (start_ + held) % buffer_.size();
  size_ -= held;
  return held;
}

size_t SampleRing::size() const {
  std::lock_guard lock(mutex_);
  return size_;
}

}  // namespace engine
