// Voice lines by name for the game's scenes: the clip in the current language, else the
// language-free one.
//
//   auto line = LanguageAudio::GetSoundByName("kd-101");
#pragma once

#include <memory>
#include <string_view>

#include "engine/audio/audio_clip.h"

namespace Kelvo::Audio {

class LanguageAudio {
 public:
  // `multilanguage` is not used: every lookup tries the language first.
  static std::shared_ptr<engine::AudioClip> GetSoundByName(std::string_view name,
                                                           bool multilanguage = true);
};

}  // namespace Kelvo::Audio
