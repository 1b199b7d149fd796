#include "engine/io/sound_bank.h"

#include "engine/audio/audio_clip.h"
#include "engine/io/sound_file.h"
#include "engine/log.h"

namespace engine {

const ClipSamples* SoundBank::SamplesOf(const AudioClip& clip) {
  if (clip.path().empty() || folder_.empty())
    return nullptr;
  auto it = by_path_.find(clip.path());
  if (it == by_path_.end())
    it = by_path_.emplace(clip.path(), Decode(clip.path())).first;
  return it->second.get();
}

std::unique_ptr<ClipSamples> SoundBank::Decode(const std::string& path) const {
  for (const char* extension : {".wav", ".ogg"}) {
    auto recording = ReadSoundFile(folder_ / (path + extension));
    if (recording)
      return std::make_unique<ClipSamples>(std::move(*recording));
    if (recording.error().code != ErrorCode::NotFound) {
      Log::Error(recording.error().message + "; the clip " + path + " plays silent");
      return nullptr;
    }
  }
  return nullptr;
}

}  // namespace engine
