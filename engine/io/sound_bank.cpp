#include "engine/io/sound_bank.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/io/sound_file.h"
#include "engine/log.h"

namespace engine {
namespace {

// Room for the paths of a level's clips, and the buckets for as many, taken with the bank.
constexpr size_t kFirstBlockBytes = 32 * 1024;
constexpr size_t kClipsBeforeGrowing = 256;

// "Sound: decoded Sounds/NonLanguage/music1 (music1.wav, 22050 Hz, mono, 10.00 s)".
std::string DecodedLine(const std::string& path, std::string_view extension,
                        const ClipSamples& recording) {
  const std::string channels = recording.channels == 1 ? "mono"
                               : recording.channels == 2
                                   ? "stereo"
                                   : std::to_string(recording.channels) + " channels";
  char seconds[32];
  std::snprintf(seconds, sizeof seconds, "%.2f s",
                static_cast<double>(recording.frames()) / recording.frequency);
  const std::string file = std::filesystem::path(path).filename().string() + std::string(extension);
  return "Sound: decoded " + path + " (" + file + ", " + std::to_string(recording.frequency) +
         " Hz, " + channels + ", " + seconds + ")";
}

}  // namespace

SoundBank::SoundBank(std::filesystem::path folder)
    : folder_(std::move(folder)),
      // Not cleared: the pool hands out its room for writing.
      first_block_(std::make_unique_for_overwrite<std::byte[]>(kFirstBlockBytes)),
      pool_(first_block_.get(), kFirstBlockBytes),
      by_path_(&pool_) {
  by_path_.reserve(kClipsBeforeGrowing);
}

const ClipSamples* SoundBank::SamplesOf(const AudioClip& clip) {
  if (clip.path().empty() || folder_.empty())
    return nullptr;
  Kept& kept_answer = kept_[clip.serial() % kKept];
  if (kept_answer.serial == clip.serial())
    return kept_answer.samples;
  auto it = by_path_.find(clip.path());
  if (it == by_path_.end()) {
    std::unique_ptr<ClipSamples> recording = Decode(clip.path());
    auto* kept = static_cast<char*>(pool_.allocate(clip.path().size(), 1));
    std::copy(clip.path().begin(), clip.path().end(), kept);
    it = by_path_.emplace(std::string_view(kept, clip.path().size()), std::move(recording)).first;
  }
  kept_answer = {clip.serial(), it->second.get()};
  return it->second.get();
}

std::optional<bool> SoundBank::IsFile(std::string_view path, std::string_view extension) const {
  // The name `folder_ / (path + extension)` stands for: a path from the root stands alone.
  const std::string_view folder = path.front() == '/' ? std::string_view() : folder_.native();
  const bool separator = !folder.empty() && folder.back() != '/';
  char name[4096];
  const size_t length = folder.size() + separator + path.size() + extension.size();
  if (length >= sizeof name)
    return std::nullopt;
  char* end = std::copy(folder.begin(), folder.end(), name);
  if (separator)
    *end++ = '/';
  end = std::copy(path.begin(), path.end(), end);
  end = std::copy(extension.begin(), extension.end(), end);
  *end = '\0';
  // As std::filesystem::is_regular_file asks: through links, and a failure is no file.
  struct stat status;
  return ::stat(name, &status) == 0 && S_ISREG(status.st_mode);
}

std::unique_ptr<ClipSamples> SoundBank::Decode(const std::string& path) const {
  for (const char* extension : {".wav", ".ogg"}) {
    // A file that is not there is the usual case, and needs no name or message built.
    if (IsFile(path, extension) == false)
      continue;
    auto recording = ReadSoundFile(folder_ / (path + extension));
    if (recording) {
      Log::Info(DecodedLine(path, extension, *recording));
      return std::make_unique<ClipSamples>(std::move(*recording));
    }
    if (recording.error().code != ErrorCode::NotFound) {
      Log::Error(recording.error().message + "; the clip " + path + " plays silent");
      return nullptr;
    }
  }
  return nullptr;
}

}  // namespace engine
