// The desktop's sound device, playing what the engine's mixer mixes, through SDL2's audio output.
//
// SDL's audio thread mixes each buffer it plays itself (engine/audio/live_mix.h), from the
// voices of the frames the main thread hands over, and past the last of them as they would go
// on; so a busy or late frame does not leave the device without sound, and a frame's change is
// heard about two device buffers (some 46 ms) after the frame. Opening says one info line: the
// driver it plays through, or that there is no sound device, in which case the run goes on
// silent.
//
//   auto sound = engine::SoundDevice::Open(engine.audio().mixer());   // null: none (logged)
#pragma once

#include <memory>

#include "engine/audio/audio_mixer.h"

namespace engine {

class SoundDevice {
 public:
  static std::unique_ptr<SoundDevice> Open(AudioMixer& mixer);
  // Stops the device and leaves the mixer.
  ~SoundDevice();
  SoundDevice(const SoundDevice&) = delete;
  SoundDevice& operator=(const SoundDevice&) = delete;

 private:
  struct Impl;
  explicit SoundDevice(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
