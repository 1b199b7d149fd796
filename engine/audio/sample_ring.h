// Samples handed from the main thread to a sound device's own thread: the main thread writes each
// frame's mix, the device's callback reads what it plays. One lock guards the ring, held only to
// copy samples in or out, so neither side ever sees the other's half-written samples.
//
// What does not fit is dropped (the device has fallen behind, or has not started); what the
// reader asks for beyond what is held is silence (the game has fallen behind).
//
//   engine::SampleRing ring(44100);          // half a second of stereo
//   ring.Write(mix);                         // main thread, each frame
//   ring.Read(device_buffer);                // the device's thread
#pragma once

#include <cstddef>
#include <mutex>
#include <span>
#include <vector>

namespace engine {

class SampleRing {
 public:
  // Holds up to `capacity` samples.
  explicit SampleRing(size_t capacity) : buffer_(capacity) {}

  // Appends what fits of `samples`; returns how many were taken.
  size_t Write(std::span<const float> samples);
  // Fills `out` with the oldest samples held, then silence; returns how many were held.
  size_t Read(std::span<float> out);
  size_t size() const;
  size_t capacity() const { return buffer_.size(); }

 private:
  mutable std::mutex mutex_;
  std::vector<float> buffer_;
  size_t start_ = 0;  // the oldest sample held
  size_t size_ = 0;
};

}  // namespace engine
