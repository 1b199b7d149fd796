/*
 * Redraws a label from its key on enabling and after each language load, with defaultValue as the
 * fallback.
 */
#include "framework/ui/language_text_key.h"

#include "engine/callback.h"
#include "engine/log.h"
#include "engine/objects/game_object.h"
#include "engine/ui/graphic.h"
#include "framework/localization/localization_manager.h"

namespace Kelvo::Localization {

void LanguageTextKey::Refresh(Languages::Language /*any_lang*/) {
  engine::Text* text = gameObject().GetComponent<engine::Text>();
  if (!text) {
    engine::Log::Error("LanguageTextKey: no Text on " + name());
    return;
  }
  // Must come before the assignment below, which overwrites the designed text; a defaultValue
  // already set is kept, so later redraws do not replace it.
  if (defaultValue.empty())
    defaultValue = text->text;
  text->text = LocalizationManager::GetString(text_key, defaultValue);
}

void LanguageTextKey::OnEnable() {
  Refresh(Languages::None);
  LocalizationManager::OnLanguageLoaded +=
      engine::Callback<void(Languages::Language)>(this, &LanguageTextKey::Refresh);
}

void LanguageTextKey::OnDisable() {
  LocalizationManager::OnLanguageLoaded -=
      engine::Callback<void(Languages::Language)>(this, &LanguageTextKey::Refresh);
}

}  // namespace Kelvo::Localization
