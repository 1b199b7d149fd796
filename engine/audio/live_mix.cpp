#include "engine/audio/live_mix.h"

#include <algorithm>
#include <utility>

namespace engine {

LiveMix::LiveMix(int64_t lead) : lead_(std::max<int64_t>(lead, 0)) {}

void LiveMix::Follow(const MixFrame& frame) {
  if (frame.frames <= 0)
    return;
  // Copied before the lock, so the device's thread waits for no more than a swap.
  staging_.assign(frame.voices.begin(), frame.voices.end());
  std::lock_guard lock(mutex_);
  const int64_t anchored = taken_ + lead_;
  int64_t start = next_start_;
  if (count_ == 0 || count_ == kMostFrames || start < taken_ - kMostAdrift ||
      start > anchored + kMostAdrift) {
    start = anchored;
  } else if (SilentFrom(anchored)) {
    // Nothing sounds before this frame, nor in those it would take the place of: moving it is
    // not heard.
    start = anchored;
  }
  // A frame moved back takes the place of those that would begin after it.
  while (count_ > 0 && At(count_ - 1).start >= start)
    --count_;
  if (count_ == kMostFrames) {
    first_ = (first_ + 1) % kMostFrames;
    --count_;
  }
  Frame& kept = At(count_);
  ++count_;
  kept.start = start;
  std::swap(kept.voices, staging_);
  next_start_ = start + frame.frames;
}

void LiveMix::Fill(std::span<float> out) {
  std::fill(out.begin(), out.end(), 0.0f);
  std::lock_guard lock(mutex_);
  const int64_t begin = taken_;
  const int64_t end = begin + static_cast<int64_t>(out.size() / AudioMixer::kChannels);
  bool added = false;
  for (size_t i = 0; i < count_; ++i) {
    const Frame& frame = At(i);
    // A frame lasts until the next begins; the last, as long as the device asks.
    const int64_t from = std::max(frame.start, begin);
    const int64_t until = std::min(i + 1 < count_ ? At(i + 1).start : end, end);
    if (from >= until)
      continue;
    const std::span<float> part =
        out.subspan(static_cast<size_t>(from - begin) * 2, static_cast<size_t>(until - from) * 2);
    for (const MixVoice& voice : frame.voices)
      added |= AddVoice(voice, from - frame.start, part);
  }
  if (added) {
    for (float& sample : out)
      sample = std::clamp(sample, -1.0f, 1.0f);
  }
  taken_ = end;
  // The frames played whole go; the last stays, to go on from.
  while (count_ > 1 && At(1).start <= taken_) {
    first_ = (first_ + 1) % kMostFrames;
    --count_;
  }
}

bool LiveMix::SilentFrom(int64_t start) {
  // The frames it would take the place of, and the one before, which would play up to it.
  for (size_t i = count_; i > 0; --i) {
    if (!At(i - 1).voices.empty())
      return false;
    if (At(i - 1).start < start)
      break;
  }
  return count_ > 0;
}

int64_t LiveMix::taken() const {
  std::lock_guard lock(mutex_);
  return taken_;
}

}  // namespace engine
