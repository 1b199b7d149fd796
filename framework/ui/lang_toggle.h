// A toggle that chooses one language: switched on by the player, it makes its language current.
//
// A toggle whose language the project does not offer deactivates its object when created, so
// language lists show only what can be chosen. On its first frame the toggle of the current
// language switches itself on without reloading anything; later switch-ons load the language.
// Toggles sharing a toggle group (as LangButton::SpawnToggles arranges) switch each other off.
//
//   auto* russian = flag->AddComponent<Kelvo::Localization::LangToggle>();
//   russian->lang = Kelvo::Languages::Russian;  // a scene setting, in place before it wakes
#pragma once

#include "framework/localization/language.h"
#include "framework/ui/toggle_button.h"

namespace Kelvo::Localization {

class LangToggle : public ToggleButton {
 public:
  // The language of this toggle (a scene setting, or set by LangButton::SpawnToggles).
  Languages::Language lang = Languages::None;
  // Set on the first frame; value changes before it are ignored.
  bool initialized = false;

 protected:
  void Awake() override;
  void Start() override;
  void OnValueChanged(bool param) override;
};

}  // namespace Kelvo::Localization
