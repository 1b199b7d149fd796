// The quit confirmation: Escape (the phone's back key) opens it, and again hides it.
//
// The question is the localised text of `localizationKey`, `defaultMessage` where there is none,
// on a warning panel beneath the fade screen, as an external-link view. Accepting quits the
// application; cancelling or a click beside the buttons closes the dialog. A hidden dialog is gone
// half a second later; Escape then opens a new one.
//
//   scene_root->AddComponent<Kelvo::QuitMenu>();   // watches Escape while enabled
#pragma once

#include <string>

#include "engine/input.h"
#include "engine/objects/object.h"
#include "framework/ui/warning_panel.h"

namespace Kelvo {

class QuitMenu : public engine::Component {
 public:
  std::string localizationKey = "quit_dialogue";
  std::string defaultMessage = "Do you want to quit ?";
  // The dialog on screen; none once it is gone.
  engine::Handle<WarningPanel> panel;

  // Shows the dialog, or hides it when it is shown.
  void ShowQuitDialogue();
  // The key handler: acts for Escape only.
  void ShowQuitDialogue(engine::KeyCode key);
  // Hides the dialog and forgets it.
  void HideDialogue();

 protected:
  void OnEnable() override;
  // Stops hearing keys; the key stays watched.
  void OnDisable() override;

 private:
  engine::Callback<void(engine::KeyCode)> KeyHandler() {
    return engine::Callback<void(engine::KeyCode)>(this, &QuitMenu::ShowQuitDialogue);
  }
};

}  // namespace Kelvo
