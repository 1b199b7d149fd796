/*
 * Fills the storage's two clip tables from the packaged folders: the language-free one in the
 * constructor, the language one at each switch. Both InitLanguage overloads end in
 * InitLanguageSounds, which swaps the clips and then hands over to SetReadyLanguage in the base
 * class.
 */
#include "framework/localization/localization_resources.h"

#include <string>

#include "engine/io/resources.h"
#include "engine/log.h"
#include "engine/platform.h"
#include "framework/localization/languages.h"

namespace Kelvo::Localization {
namespace {

void LoadInto(std::string_view folder, ClipTable& table) {
  for (const Clip& clip : engine::Resources::Current().LoadAllClips(folder))
    LocalizationStorage::AddSound(clip, table);
}

}  // namespace

LocalizationResources::LocalizationResources() {
  LoadInto(kNonLanguageFolder, nonlanguage_sounds);
}

void LocalizationResources::InitLanguage() {
  InitLanguageSounds(Languages::DetectStartLanguage());
}

void LocalizationResources::InitLanguage(Languages::Language lang) {
  // Before the first load loaded_lang is None, so a request for None ends here without the error
  // below.
  if (lang == loaded_lang)
    return;
  if (!Languages::IsAvailable(lang)) {
    engine::Log::Error("LocalizationManager: Language are not available for project " +
                       Languages::ToString(lang));
    return;
  }
  InitLanguageSounds(lang);
}

void LocalizationResources::InitLanguageSounds(Languages::Language required_lang) {
  language_sounds.clear();
  const std::string folder =
      std::string(kLanguageFolder) + Languages::ToString(required_lang) + "/";
  if (engine::Application::isDebugBuild()) {
    engine::Log::Info("LocalizationManager: Initialization localization resources for " +
                      Languages::ToString(required_lang));
  }
  LoadInto(folder, language_sounds);
  // Comes last because it raises OnLanguageLoaded, and subscribers may ask for clips of the new
  // language.
  SetReadyLanguage(required_lang);
}

}  // namespace Kelvo::Localization
