// The engine's recordings: each clip's packaged file, decoded at the clip's first play and kept
// for the engine's life, so a clip is decoded once however often it plays.
//
// A clip's recording is "<resources folder>/<clip path>.wav", or else ".ogg" (the clip path is
// the clip list's, "Sounds/NonLanguage/music1"). A clip without a file, or without a path, is
// silence of its length; nothing is logged. A file that cannot be decoded is one error line and
// the clip stays silent. Without a resources folder nothing is packaged.
//
//   engine::SoundBank bank(resources.folder());
//   engine.audio().mixer().setSampleSource(&bank);
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/audio/clip_samples.h"

namespace engine {

class SoundBank : public ClipSampleSource {
 public:
  explicit SoundBank(std::filesystem::path folder) : folder_(std::move(folder)) {}

  const ClipSamples* SamplesOf(const AudioClip& clip) override;

 private:
  std::unique_ptr<ClipSamples> Decode(const std::string& path) const;

  std::filesystem::path folder_;
  std::unordered_map<std::string, std::unique_ptr<ClipSamples>> by_path_;  // null: silence
};

}  // namespace engine
