// The game pause: stops the game's time (time scale 0) and tells its subscribers through OnPause.
//
// The game is paused by the system while the application is suspended and while the ads facade
// reports a full-screen ad (interstitial or rewarded video) on screen, and by the player through
// the pause dialog, the Escape key and the pause buttons. The player's pause outlasts the system
// ones: neither the application's resume nor an ad's close ends it. A player's pause asked for
// during a system pause changes nothing, so the end of that system pause resumes the game. While
// paused, code that raises the time scale is undone at the next fixed-rate step.
//
//   PauseManager::OnPause() += engine::Callback<void(bool)>(this, &Carousel::OnPause);
//   PauseManager::TogglePause();
//   if (PauseManager::IsPaused()) ...
#pragma once

#include <string>

#include "engine/objects/game_static.h"
#include "engine/time/routine.h"
#include "framework/services/safe_event.h"

namespace Kelvo {

class PauseManager {
 public:
  // Raised after every change of the pause, with the new state.
  static SafeEvent<void(bool)>& OnPause();

  static bool IsPaused() { return paused; }
  // The player's pause or resume; `save_state` false makes it a system pause.
  static void SetPause(bool pause, bool save_state = true);
  static void TogglePause();

  // Start-up hook (after the first scene): follows the ads facade's full-screen ads and the
  // application's pause.
  static void Subscribe();
  static void AdShown();
  static void AdClosed();
  static void OnApplicationPause(bool pause);
  // Writes "PauseManager: " and the message to the log at info level.
  static void DebugLog(const std::string& message);

 private:
  // Puts the time scale back to 0 at every fixed-rate step while the pause holds.
  static engine::Routine UpdateTimeScale();

  // The current pause is the player's.
  static inline engine::GameStatic<bool> game_paused = false;
  static inline engine::GameStatic<bool> paused = false;
};

}  // namespace Kelvo
