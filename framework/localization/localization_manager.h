// The entry point for every voice line and every localised text: clips by name in the current
// language (then language-free), texts by key from the current language's text table.
//
// The start-up hook InitLocalization gives the manager its clip storage and the start language;
// a language change loads the clips at once and the text through a loadable job (at once on the
// boot scene, else by the next scene switch). Until a text has loaded, texts answer their
// defaults.
//
//   std::shared_ptr<engine::AudioClip> line = LocalizationManager::GetSound("kd-101");
//   std::string quit = LocalizationManager::GetString("quit_dialogue", "Do you want to quit ?");
//   LocalizationManager::OnLanguageLoaded += engine::Callback<void(Languages::Language)>(...);
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/objects/game_static.h"
#include "framework/localization/language.h"
#include "framework/localization/localization_storage.h"
#include "framework/localization/localization_text.h"
#include "framework/localization/text_format.h"

namespace Kelvo {

class LocalizationManager {
 public:
  // The loaded text table; none until a text has loaded.
  static inline engine::GameStatic<std::shared_ptr<LocalizationText>> localization_text;
  // The clip storage; none until Initialize.
  static inline engine::GameStatic<std::unique_ptr<Localization::LocalizationStorage>> storage;
  // The storage's language-loaded event.
  static inline SafeEvent<void(Languages::Language)>& OnLanguageLoaded =
      Localization::LocalizationStorage::OnLanguageLoaded;

  // Keeps the storage, then loads `target`, or the start language when it is None.
  static void Initialize(std::unique_ptr<Localization::LocalizationStorage> storage_handler,
                         Languages::Language target = Languages::None);
  static void SetLanguage(Languages::Language lang);
  // The storage's language; without a storage, the detected one.
  static Languages::Language GetLanguage();
  // Starts loading the text of `lang`, unless no text format is selected or it is loaded.
  static void InitLanguageText(Languages::Language lang);
  // Every text load ends here: a loaded table replaces the current one; a failure keeps it and,
  // for a language other than the main one, loads the main language's text.
  static void ResultLoadTextHandler(std::shared_ptr<LocalizationText> result, bool successfully,
                                    Languages::Language lang);
  // The text of `key`, or `defValue` when there is none (also while no text has loaded).
  static std::string GetString(std::string_view key, std::string_view defValue);
  // The text of `key`, or "####" with an error when there is none.
  static std::string GetString(std::string_view key);
  // The clip named `name` in any letter case: the language's, else the language-free one; none
  // (logged) when neither exists.
  static Localization::Clip GetSound(std::string_view name);
  // ".json" or ".xml" for the formats the loader accepts, empty for the others.
  static std::string_view FileExtension(TextFormat format);
};

}  // namespace Kelvo
