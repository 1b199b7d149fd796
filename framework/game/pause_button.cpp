/*
 * Sends clicks to the pause manager; the toggle button keeps no pause state itself.
 */
#include "framework/game/pause_button.h"

#include "framework/services/pause_manager.h"

namespace Kelvo {

void PauseButton::OnButtonClick() {
  PauseManager::SetPause(pause);
}

void PauseToggleButton::OnButtonClick() {
  PauseManager::TogglePause();
}

}  // namespace Kelvo
