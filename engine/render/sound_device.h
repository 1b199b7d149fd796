// The desktop's sound device, playing what the engine's mixer mixes, through SDL2's audio output.
//
// Each frame's mix goes into a ring (engine/audio/sample_ring.h) on the main thread; SDL's audio
// thread takes what it plays from there and nothing else, and plays silence when the game falls
// behind. The device starts once two of its buffers are waiting, so it does not begin starved.
// Opening says one info line: the driver it plays through, or that there is no sound device, in
// which case the run goes on silent.
//
//   auto sound = engine::SoundDevice::Open(engine.audio().mixer());   // null: none (logged)
#pragma once

#include <memory>
#include <span>

#include "engine/audio/audio_mixer.h"

namespace engine {

class SoundDevice : public AudioOutput {
 public:
  static std::unique_ptr<SoundDevice> Open(AudioMixer& mixer);
  // Stops the device and leaves the mixer.
  ~SoundDevice() override;
  SoundDevice(const SoundDevice&) = delete;
  SoundDevice& operator=(const SoundDevice&) = delete;

  void Write(std::span<const float> samples) override;

 private:
  struct Impl;
  explicit SoundDevice(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
