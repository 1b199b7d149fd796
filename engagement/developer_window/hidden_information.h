// The hidden developer window for testers, opened from a scene element that carries
// `HiddenInformation`: eight taps on it within eight seconds of game time replace the running
// scene with an access-code window in an empty scene "HiddenInfo"; the right code (the settings'
// `hidden_information_pass`, never logged) opens the developer window (HiddenWindow). Without a
// code in the settings nothing opens it, and the run's first corner says so once. Cancel in the
// first and Close in the second switch back to the scene that was replaced.
//
//   corner->AddComponent<Kelvo::HiddenInformation>();   // on a user-interface element
#pragma once

#include <memory>
#include <string>

#include "engine/objects/component.h"
#include "engine/objects/game_static.h"
#include "engine/ui/pointer_events.h"
#include "framework/ui/pointer_click_base.h"

namespace Kelvo {

class HiddenInformation : public PointerClickBase {
 public:
  class AccessWindow;
  class HiddenWindow;

  static constexpr const char* sceneName = "HiddenInfo";
  static constexpr int clicks_to_open = 8;
  static constexpr double clicks_window = 8;

  // The access code, from the settings.
  std::string passValue;
  bool active = true;
  int clicksInRow = 0;

  void Click(engine::PointerEventData& eventData) override;
  void ClearCountClicks() { clicksInRow = 0; }

  // Replaces the running scene with the access window.
  static void ShowAccessWindow();
  // Opens the developer window; it leads back to `backToSceneName`.
  static void ShowWindow(const std::string& backToSceneName);

  // The windows open now (none, one or the other). Each is kept by its canvas (WindowKeeper)
  // and ends with it, so no window outlives the game whose events it hears.
  static inline engine::GameStatic<std::weak_ptr<AccessWindow>> access_window;
  static inline engine::GameStatic<std::weak_ptr<HiddenWindow>> hidden_window;
  // The run has been told that the settings give no access code.
  static inline engine::GameStatic<bool> told_no_code = false;

 protected:
  void Awake() override;
};

// Keeps a window built in code for as long as the canvas object it stands on.
class WindowKeeper : public engine::Component {
 public:
  std::shared_ptr<void> window;
};

}  // namespace Kelvo
