/*
 * Gives the game its localised strings and sounds from two shared objects: the clip storage and
 * the current text table. Initialize must install the storage before languages can be set or
 * sounds fetched. Text arrives separately: InitLanguageText starts a load job, and
 * ResultLoadTextHandler swaps in the finished table or falls back to the main language. Until a
 * table arrives, string lookups return a default or a missing-text marker.
 */
#include "framework/localization/localization_manager.h"

#include "engine/log.h"
#include "framework/localization/languages.h"
#include "framework/localization/loadable_lang_text.h"
#include "framework/settings/kelvo_settings.h"

namespace Kelvo {

void LocalizationManager::Initialize(
    std::unique_ptr<Localization::LocalizationStorage> storage_handler,
    Languages::Language target) {
  // The storage is installed before its language is initialised, so code that calls back into the
  // manager meanwhile finds it. A null handler leaves the manager without storage.
  storage = std::move(storage_handler);
  if (!storage)
    return;
  if (target != Languages::None) {
    storage->InitLanguage(target);
  } else {
    storage->InitLanguage();
  }
}

void LocalizationManager::SetLanguage(Languages::Language lang) {
  // The start-up hook makes the storage before any scene code runs; a call before it is a
  // programming error, reported rather than crashed on.
  if (!storage) {
    engine::Log::Error("LocalizationManager: storage is not initialized!");
    return;
  }
  storage->InitLanguage(lang);
}

Languages::Language LocalizationManager::GetLanguage() {
  // Without storage this is an estimate: the stored choice or the device language, with no check
  // that it is available.
  return storage ? storage->GetLoadedLang() : Languages::DetectLanguage(false);
}

void LocalizationManager::InitLanguageText(Languages::Language lang) {
  const KelvoSettingsData& settings = KelvoSettings::settings();
  if (settings.locale_text_format == TextFormat::none)
    return;
  // A table already loaded for this language is kept and no job starts.
  if (localization_text && localization_text->loaded_lang() == lang)
    return;
  auto job = std::make_shared<LoadableLangText>(
      settings.localized_text_path, settings.locale_text_format, &ResultLoadTextHandler, lang);
  job->LoadOnZeroScene();
}

void LocalizationManager::ResultLoadTextHandler(std::shared_ptr<LocalizationText> result,
                                                bool successfully, Languages::Language lang) {
  if (successfully && result) {
    // Records the language asked for, which InitLanguageText compares to avoid loading the same
    // table again.
    result->loaded_lang_ = lang;
    localization_text = std::move(result);
    return;
  }
  engine::Log::Warning("LocalizationManager: Text file for " + Languages::ToString(lang) +
                       " not found !");
  // The test ends the fallback chain. If Russian fails and English is the main language, English
  // is tried once; if that fails too, nothing more is started. A previous table stays in use
  // throughout, and if it is already the main language's, the fallback call returns at once.
  if (lang != Languages::GetMainLanguage())
    InitLanguageText(Languages::GetMainLanguage());
}

// A missing table is not logged here, since the caller has supplied the text to show instead.
std::string LocalizationManager::GetString(std::string_view key, std::string_view defValue) {
  if (!localization_text)
    return std::string(defValue);
  return localization_text->Get(key, defValue);
}

std::string LocalizationManager::GetString(std::string_view key) {
  if (localization_text)
    return localization_text->Get(key);
  // Both cases return the same marker; the split only tells the log whether no format was chosen
  // or the table has not loaded.
  if (KelvoSettings::settings().locale_text_format == TextFormat::none) {
    engine::Log::Error(
        "LocalizationManager: Localization Text format is not selected! You can select format in "
        "Window/KelvoSettings/Resource. Impossible to get a string [" +
        std::string(key) + "].");
  } else {
    engine::Log::Error("LocalizationManager: Impossible to get a string [" + std::string(key) +
                       "]. LocalizationText is empty now!");
  }
  return std::string(LocalizationText::kMissingText);
}

Localization::Clip LocalizationManager::GetSound(std::string_view name) {
  if (!storage) {
    engine::Log::Error("LocalizationManager: storage is not initialized!");
    return nullptr;
  }
  // A clip of the current language wins over one of the same name that belongs to no language.
  // Callers must be ready for null when neither exists.
  Localization::Clip clip;
  if (storage->TryGetSoundLang(name, clip))
    return clip;
  if (storage->TryGetSoundNonLang(name, clip))
    return clip;
  engine::Log::Error("LocalizationManager: Sound [" + std::string(name) + "] not found!");
  return nullptr;
}

// Formats without an extension give an empty string, so appending the result to an address leaves
// it unchanged.
std::string_view LocalizationManager::FileExtension(TextFormat format) {
  switch (format) {
    case TextFormat::JsonSingleRoot:
    case TextFormat::JsonSeveralRoot:
      return ".json";
    case TextFormat::XmlSingleRoot:
    case TextFormat::XmlSeveralRoot:
      return ".xml";
    case TextFormat::none:
    case TextFormat::Obsolete:
      break;
  }
  return "";
}

}  // namespace Kelvo
