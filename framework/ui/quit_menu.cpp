/*
 * Opens a quit confirmation on Escape and closes it on the next press. The panel handle decides
 * which: while it still resolves, ShowQuitDialogue hides the dialog, otherwise it builds a new
 * one. Keys are heard only between OnEnable and OnDisable.
 */
#include "framework/ui/quit_menu.h"

#include "engine/platform.h"
#include "framework/localization/localization_manager.h"
#include "framework/services/key_listener.h"

namespace Kelvo {

void QuitMenu::OnEnable() {
  KeyListener::AddKey(engine::KeyCode::Escape, KeyHandler());
}

void QuitMenu::OnDisable() {
  KeyListener::RemoveOnKeyPressed(KeyHandler());
}

void QuitMenu::ShowQuitDialogue(engine::KeyCode key) {
  if (key == engine::KeyCode::Escape)
    ShowQuitDialogue();
}

void QuitMenu::ShowQuitDialogue() {
  if (WarningPanel* shown = panel.get()) {
    shown->HideMessage();
    return;
  }
  panel = WarningPanel::Show(LocalizationManager::GetString(localizationKey, defaultMessage),
                             /*layer_above_fade=*/false, /*externalLink=*/true)
              ->OnAccept(engine::Callback<void()>(&engine::Application::Quit), false)
              ->OnCancel(nullptr, true)
              ->OnFadeClick(nullptr, true);
}

void QuitMenu::HideDialogue() {
  if (WarningPanel* shown = panel.get())
    shown->HideMessage();
  // Dropping the handle at once lets the next ShowQuitDialogue open a new dialog while the old one
  // is still going away.
  panel.reset();
}

}  // namespace Kelvo
