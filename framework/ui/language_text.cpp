/*
 * Looks up a label's text by an alias from a closed set, on enabling and again after each language
 * load.
 */
#include "framework/ui/language_text.h"

#include <string>

#include "engine/callback.h"
#include "engine/log.h"
#include "engine/objects/game_object.h"
#include "engine/ui/graphic.h"
#include "framework/localization/localization_manager.h"

namespace Kelvo::Localization {

std::string_view LanguageText::KeyOf(AliasNames alias) {
  switch (alias) {
    case AliasNames::play_btn:
      return "play_btn";
  }
  // Reached only by a value outside the enum, which then falls back to the same key.
  return "play_btn";
}

void LanguageText::Refresh(Languages::Language /*lang*/) {
  engine::Text* text = gameObject().GetComponent<engine::Text>();
  if (!text) {
    engine::Log::Error("LanguageText: no Text on " + name());
    return;
  }
  text->text = LocalizationManager::GetString(KeyOf(alias));
}

void LanguageText::OnEnable() {
  // Catches up with loads missed while disabled; the argument is ignored, so None will do.
  Refresh(Languages::None);
  LocalizationManager::OnLanguageLoaded +=
      engine::Callback<void(Languages::Language)>(this, &LanguageText::Refresh);
}

void LanguageText::OnDisable() {
  // Must name the same object and method as the subscription in OnEnable.
  LocalizationManager::OnLanguageLoaded -=
      engine::Callback<void(Languages::Language)>(this, &LanguageText::Refresh);
}

}  // namespace Kelvo::Localization
