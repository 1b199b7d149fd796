// The engine's recordings: each clip's packaged file, decoded at the clip's first play and kept
// for the engine's life, so a clip is decoded once however often it plays.
//
// A clip's recording is "<resources folder>/<clip path>.wav", or else ".ogg" (the clip path is
// the clip list's, "Sounds/NonLanguage/music1"). A clip without a file, or without a path, is
// silence of its length; nothing is logged. A recording decoded is one info line, once
// ("Sound: decoded Sounds/NonLanguage/music1 (music1.wav, 22050 Hz, mono, 10.00 s)"); a file that
// cannot be decoded is one error line and the clip stays silent. Without a resources folder
// nothing is packaged.
//
// Looking for a clip's recording the first time allocates nothing when there is none (the usual
// case while a level plays): its files are looked for by a name built on the stack, and what was
// found is kept in room the bank takes when it is made. The mixer asks for every voice every
// frame, so the last answers are kept by the clip's serial (AudioClip::serial), a copy's too,
// and a clip asked again costs no lookup by path.
//
//   engine::SoundBank bank(resources.folder());
//   engine.audio().mixer().setSampleSource(&bank);
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <memory_resource>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/audio/clip_samples.h"

namespace engine {

class SoundBank : public ClipSampleSource {
 public:
  explicit SoundBank(std::filesystem::path folder);

  const ClipSamples* SamplesOf(const AudioClip& clip) override;

 private:
  std::unique_ptr<ClipSamples> Decode(const std::string& path) const;
  // Whether `folder_ / (path + extension)` is a regular file, asked without allocating; nothing
  // when that name is too long to build on the stack.
  std::optional<bool> IsFile(std::string_view path, std::string_view extension) const;

  std::filesystem::path folder_;
  // The clips' paths and their recordings (null: silence) never leave the bank, so they are
  // kept in a pool that only grows: its first block is taken here, with the bank. A path is
  // looked up as a string_view whose characters the pool holds: a lookup makes no key, and the
  // standard hash of a string_view lets a map of a few paths be searched by comparing them.
  std::unique_ptr<std::byte[]> first_block_;
  std::pmr::monotonic_buffer_resource pool_;
  std::pmr::unordered_map<std::string_view, std::unique_ptr<ClipSamples>> by_path_;
  // The last answer for each serial that falls in a slot (serial % kKept); 0 is no clip's.
  struct Kept {
    uint64_t serial = 0;
    const ClipSamples* samples = nullptr;
  };
  static constexpr size_t kKept = 64;
  std::array<Kept, kKept> kept_{};
};

}  // namespace engine
