// A sound clip as the engine knows it: a name, a sample count at a frequency, channels, and the
// packaged path its recording would be found at.
//
// Sources play clips in virtual time by their length. The mixer hears the recording packaged at
// the clip's path (engine/io/sound_bank.h) when there is one; a clip without one is silence of its
// length. They are shared: the packaged clips come from Resources, tests make their own.
//
//   auto clip = std::make_shared<engine::AudioClip>("kd-101", 2.5);
//   clip->samples();  // 110250 at 44100 Hz
#pragma once

#include <cstdint>
#include <string>

namespace engine {

class AudioClip {
 public:
  // A clip of `length` seconds; the sample count is the length at `frequency`, to the nearest
  // sample. A negative length counts as 0, a frequency or channel count below 1 as 1.
  // `path` is where its recording is packaged, without extension ("Sounds/NonLanguage/music1");
  // empty for a clip that has none.
  AudioClip(std::string name, double length, int frequency = 44100, int channels = 1,
            std::string path = {});

  const std::string& name() const { return name_; }
  // Seconds: the sample count at the frequency.
  double length() const { return static_cast<double>(samples_) / frequency_; }
  int64_t samples() const { return samples_; }
  int frequency() const { return frequency_; }
  int channels() const { return channels_; }
  const std::string& path() const { return path_; }
  // A number no other clip made has (a copy shares it, with the path it stands for), by which a
  // recording found for the clip is kept (engine/io/sound_bank.h).
  uint64_t serial() const { return serial_; }

 private:
  std::string name_;
  int64_t samples_;
  int frequency_;
  int channels_;
  std::string path_;
  uint64_t serial_;
};

}  // namespace engine
