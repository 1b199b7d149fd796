// The player's pause buttons: one that asks for a given pause state, one that toggles it.
//
// Both are button handlers (framework/ui/button_click_handler.h), whose animators run in real
// time, so they stay animated while the game is paused.
//
//   go->AddComponent<Kelvo::PauseButton>()->pause = true;   // a "pause" button
//   other->AddComponent<Kelvo::PauseToggleButton>();
#pragma once

#include "framework/ui/button_click_handler.h"

namespace Kelvo {

class PauseButton : public ButtonClickHandler {
 public:
  // The pause state the button asks for (a scene setting).
  bool pause = false;

 protected:
  void OnButtonClick() override;
};

class PauseToggleButton : public ButtonClickHandler {
 protected:
  void OnButtonClick() override;
};

}  // namespace Kelvo
