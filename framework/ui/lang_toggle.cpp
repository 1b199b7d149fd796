#include "framework/ui/lang_toggle.h"

#include "engine/objects/game_object.h"
#include "framework/localization/languages.h"

namespace Kelvo::Localization {

void LangToggle::Awake() {
  if (!Languages::IsAvailable(lang)) {
    gameObject().SetActive(false);
    return;
  }
  ToggleButton::Awake();
}

void LangToggle::Start() {
  // `initialized` is still false here, so switching on the current language's toggle does not
  // load that language again.
  if (Languages::GetLanguage() == lang)
    SetToggle(true);
  initialized = true;
}

void LangToggle::OnValueChanged(bool param) {
  if (initialized && param)
    Languages::SetLanguage(lang);
}

}  // namespace Kelvo::Localization
