// The settings dialogue: a dialogue panel that a settings button opens and closes.
//
// OnSettingsShown is the dialogue panels' shared OnVisibleChanged under another name: its
// subscribers hear every panel show and hide (the pause dialog too), not only settings panels.
//
//   settings_button->onClick.AddListener(
//       engine::Callback<void()>(settings, &Kelvo::SettingsPanel::OpenSettingsPannel));
#pragma once

#include "framework/services/safe_event.h"
#include "framework/ui/dialogue_panel.h"

namespace Kelvo {

class SettingsPanel : public DialoguePanel {
 public:
  static inline SafeEvent<void(bool)>& OnSettingsShown = DialoguePanel::OnVisibleChanged;

  // Animated, to the opposite of what was last asked for.
  void OpenSettingsPannel() { TogglePannel(); }
};

}  // namespace Kelvo
