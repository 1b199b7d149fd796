// The clip storage over the packaged clips: the language clips under
// "Sounds/MultiLanguage/<Language>/" and the language-free clips under "Sounds/NonLanguage/".
//
// The language-free clips load once, when the storage is made; a language's clips replace the
// previous language's in one frame.
//
//   LocalizationManager::Initialize(std::make_unique<Localization::LocalizationResources>());
#pragma once

#include <string_view>

#include "framework/localization/localization_storage.h"

namespace Kelvo::Localization {

class LocalizationResources : public LocalizationStorage {
 public:
  static constexpr std::string_view kLanguageFolder = "Sounds/MultiLanguage/";
  static constexpr std::string_view kNonLanguageFolder = "Sounds/NonLanguage/";

  // Loads the language-free clips.
  LocalizationResources();

  // Loads the start language (Languages::DetectStartLanguage).
  void InitLanguage() override;
  // Nothing when `lang` is loaded already; refused with an error when it is not available.
  void InitLanguage(Languages::Language lang) override;
  // Loads the clips of `required_lang` in place of the current ones, with no availability test,
  // and makes it the ready language.
  void InitLanguageSounds(Languages::Language required_lang);
};

}  // namespace Kelvo::Localization
