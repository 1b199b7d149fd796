// The pause dialog: a dialogue panel that follows the game pause and lets the player resume.
//
// While enabled it shows when the game is paused and hides when it resumes, except for the
// pauses of full-screen ads, which never show or hide it; Escape toggles the player's pause
// (`show_on_esc`) and a click beside the dialog resumes. Disabling it while paused resumes the
// game. With `ignore_application_pause` false a suspension of the application becomes the
// player's pause. It also sets how soon the screen may sleep: after 60 s while the dialog is
// shown, and while it is hidden never in the scenes of the screen-sleep offer, else after 60 s.
//
//   auto* pause = root->AddComponent<Kelvo::PausePanel>();   // root inactive while set up
//   pause->pannel = dialog->rectTransform();
//   pause->blocker = background;
#pragma once

#include <memory>

#include "engine/input.h"
#include "framework/scene_management/scene_offer_base.h"
#include "framework/ui/dialogue_panel.h"

namespace Kelvo {

class PausePanel : public DialoguePanel {
 public:
  bool show_on_esc = true;
  bool ignore_application_pause = true;
  // The scene offer that knows the never-sleep scenes; none when there is none.
  std::shared_ptr<SceneManagement::SleeplessSceneBaseOffer> sleeplessScene;

  // The pause event's subscriber.
  void OnPause(bool pause);
  void KeyListener_OnKeyPressed(engine::KeyCode key);
  void IgnoreApplicationPause(bool param) { ignore_application_pause = param; }

  void OnBlockerClick() override;
  void ShowPannel(bool param, bool use_tween) override;

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnApplicationPause(bool pause) override;

 private:
  engine::Callback<void(bool)> PauseHandler() {
    return engine::Callback<void(bool)>(this, &PausePanel::OnPause);
  }
  engine::Callback<void(engine::KeyCode)> KeyHandler() {
    return engine::Callback<void(engine::KeyCode)>(this, &PausePanel::KeyListener_OnKeyPressed);
  }
};

}  // namespace Kelvo
