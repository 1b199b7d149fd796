// A clip storage for tests of voice lines: clips put in by the test, in a language the test
// chooses, with no packaged files behind them.
//
//   VoiceStorage& voices = VoiceStorage::Install(Languages::English);
//   voices.Add(std::make_shared<engine::AudioClip>("kd-101", 2.2));
#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "framework/localization/language.h"
#include "framework/localization/localization_manager.h"
#include "framework/localization/localization_storage.h"

namespace Kelvo::AudioTests {

class VoiceStorage : public Localization::LocalizationStorage {
 public:
  // Makes a storage of `lang` the localisation manager's.
  static VoiceStorage& Install(Languages::Language lang) {
    auto storage = std::make_unique<VoiceStorage>();
    storage->loaded_lang = lang;
    // With no language-free clip at all the lookup would answer "none" without its error line.
    AddSound(std::make_shared<engine::AudioClip>("click", 0.2), storage->nonlanguage_sounds);
    VoiceStorage& installed = *storage;
    LocalizationManager::storage = std::move(storage);
    return installed;
  }

  void InitLanguage() override {}
  void InitLanguage(Languages::Language lang) override { loaded_lang = lang; }
  void Add(const std::shared_ptr<engine::AudioClip>& clip) { AddSound(clip, language_sounds); }
};

}  // namespace Kelvo::AudioTests
