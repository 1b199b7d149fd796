// The voice clips of the current language and the language-free clips, by name in lower case,
// and the event raised when a language has loaded.
//
// The storage loads a language's clips in one frame; the manager asks it for a clip by name,
// the language's clip first. LocalizationResources is the storage over the packaged clips.
//
//   LocalizationStorage::OnLanguageLoaded += engine::Callback<void(Languages::Language)>(
//       this, &LanguageTextKey::Refresh);
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/audio/audio_clip.h"
#include "engine/objects/game_static.h"
#include "framework/localization/language.h"
#include "framework/services/safe_event.h"

namespace Kelvo::Localization {

using Clip = std::shared_ptr<engine::AudioClip>;
using ClipTable = std::unordered_map<std::string, Clip>;

class LocalizationStorage {
 public:
  virtual ~LocalizationStorage() = default;

  // Raised after a language's clips have loaded; each subscriber's failure is logged on its own.
  static inline engine::GameStatic<SafeEvent<void(Languages::Language)>> OnLanguageLoaded;

  // Loads the start language.
  virtual void InitLanguage() = 0;
  // Loads `lang`; refused with an error when it is not available.
  virtual void InitLanguage(Languages::Language lang) = 0;
  // The loaded language; before any has loaded, the detected one (not checked for availability).
  virtual Languages::Language GetLoadedLang();
  // Looks the name up, in any letter case, among the language's clips.
  virtual bool TryGetSoundLang(std::string_view name, Clip& clip);
  // The same among the language-free clips. With none at all it answers true with no clip, so a
  // game without language-free clips asks no further.
  virtual bool TryGetSoundNonLang(std::string_view name, Clip& clip);

  // The language is ready: it becomes the current one, its text starts loading, the choice is
  // stored and OnLanguageLoaded is raised.
  void SetReadyLanguage(Languages::Language lang);
  // Adds `clip` under its name in lower case; a name already there keeps its first clip and the
  // second is reported as an exception.
  static void AddSound(const Clip& clip, ClipTable& table);

  ClipTable language_sounds;
  ClipTable nonlanguage_sounds;
  Languages::Language loaded_lang = Languages::None;
};

}  // namespace Kelvo::Localization
