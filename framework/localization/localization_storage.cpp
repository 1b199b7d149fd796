/*
 * Keeps and searches clip tables whose keys are lower-case names, and announces a language once
 * its clips are in. AddSound and Find lower names through the same LowerClipName, so a lookup
 * matches whatever letter case either side used. SetReadyLanguage passes the new language on to
 * the current-language setting, the text loading, the saved choice and the subscribers.
 */
#include "framework/localization/localization_storage.h"

#include "engine/exception.h"
#include "framework/localization/current_language.h"
#include "framework/localization/languages.h"
#include "framework/localization/localization_manager.h"
#include "framework/services/enum_names.h"
#include "framework/services/utils.h"

namespace Kelvo::Localization {
namespace {

// Clip names are compared in lower case (ASCII letters; other bytes are kept).
std::string LowerClipName(std::string_view name) {
  std::string lower(name);
  for (char& c : lower)
    c = AsciiLower(c);
  return lower;
}

bool Find(const ClipTable& table, std::string_view name, Clip& clip) {
  const auto found = table.find(LowerClipName(name));
  if (found == table.end())
    return false;
  clip = found->second;
  return true;
}

}  // namespace

Languages::Language LocalizationStorage::GetLoadedLang() {
  return loaded_lang == Languages::None ? Languages::DetectLanguage(false) : loaded_lang;
}

bool LocalizationStorage::TryGetSoundLang(std::string_view name, Clip& clip) {
  return Find(language_sounds, name, clip);
}

bool LocalizationStorage::TryGetSoundNonLang(std::string_view name, Clip& clip) {
  // A true answer does not promise a clip: callers must test `clip` for null.
  if (nonlanguage_sounds.empty()) {
    clip = nullptr;
    return true;
  }
  return Find(nonlanguage_sounds, name, clip);
}

void LocalizationStorage::SetReadyLanguage(Languages::Language lang) {
  // Set before the event, so GetLoadedLang already answers the new language when subscribers ask.
  loaded_lang = lang;
  Languages::SetCurrentLanguage(lang);
  LocalizationManager::InitLanguageText(lang);
  Languages::SaveSetting(lang);
  OnLanguageLoaded.Invoke(lang);
}

void LocalizationStorage::AddSound(const Clip& clip, ClipTable& table) {
  if (!clip)
    return;
  const std::string key = LowerClipName(clip->name());
  // emplace leaves an existing entry alone: "KD-101" and "kd-101" share the key "kd-101", and the
  // clip added first stays.
  if (!table.emplace(key, clip).second) {
    Utils::LogException(engine::InvalidOperationException(
                            "An item with the same key has already been added. Key: " + key),
                        "LocalizationManager: Can't add sound [" + clip->name() + "]");
  }
}

}  // namespace Kelvo::Localization
