// The settings panel's switches for music, sounds and vibration. A switch that is on means the
// thing is off: on mutes the music, mutes every sound, or stops vibration.
//
// The music switch is never shown, and the vibration switch only on phones that vibrate. Each
// time it is enabled the switch shows the saved state without acting on it; the player's
// changes are saved.
//
//   auto* sounds = settings_row->AddComponent<Kelvo::Audio::AudioToggle>();
//   sounds->ToggleType = Kelvo::Audio::AudioToggle::Toggles::Sounds;  // a scene setting
//   sounds->toggle->Press();  // FX, VOICE and MUSIC muted, "mutedFX" etc. = 1
#pragma once

#include "framework/ui/toggle_button.h"

namespace Kelvo::Audio {

class AudioToggle : public ToggleButton {
 public:
  enum class Toggles { Music = 0, Sounds = 1, Vibro = 2 };

  Toggles ToggleType = Toggles::Music;
  // Set once the switch shows the current state; value changes before it are ignored.
  bool active = false;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnValueChanged(bool param) override;

 private:
  // Whether the thing this switch controls is off now.
  bool IsSwitchedOff() const;
};

}  // namespace Kelvo::Audio
