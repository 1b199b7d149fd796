/*
 * Hands each voice line lookup straight to the localization manager and returns its result
 * unchanged, null included.
 */
#include "framework/audio/language_audio.h"

#include "framework/localization/localization_manager.h"

namespace Kelvo::Audio {

std::shared_ptr<engine::AudioClip> LanguageAudio::GetSoundByName(std::string_view name,
                                                                 bool /*multilanguage*/) {
  return LocalizationManager::GetSound(name);
}

}  // namespace Kelvo::Audio
