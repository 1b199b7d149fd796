// Watches whether the device is held upright or sideways and raises OnOrientationChanged when
// that changes, so banner adapters can drop a banner laid out for the old orientation. Started
// once before the first scene, outside the start-up hooks' switch, and only when the screen may
// turn between upright and sideways; the watch runs on the framework's persistent routine runner
// and checks once a frame. A device lying flat keeps the last upright or sideways reading.
//
//   DeviceOrientationMonitor::AddListener(engine::Callback<void()>(this, &Agent::Drop));
#pragma once

#include <string>

#include "engine/callback.h"
#include "engine/objects/game_static.h"
#include "engine/time/routine.h"
#include "framework/services/safe_event.h"

namespace Kelvo::ADS {

class DeviceOrientationMonitor {
 public:
  enum class Orientation { Portrait = 0, Landscape = 1, Unknown = 2 };

  static void StartMonitor();
  static void AddListener(const engine::Callback<void()>& callback);
  static void RemoveListener(const engine::Callback<void()>& callback);
  // Computed once per run from the screen's rotation permissions.
  static bool CanChangeOrientation();
  // Whether the screen may now turn by itself both to a sideways and to an upright orientation.
  static bool MayTurnBetweenUprightAndSideways();
  static Orientation GetCurrentOrientation();
  static bool DidOrientationChange();

  static inline engine::GameStatic<SafeEvent<void()>> OnOrientationChanged;
  static inline engine::GameStatic<Orientation> saved_orientation{Orientation::Unknown};
  static inline engine::GameStatic<engine::RoutineHandle> orientation_monitor;
  static inline engine::GameStatic<int> is_autorotate_screen = 0;
  static constexpr const char* tag = "DeviceOrientationMonitor :: ";

 private:
  static engine::Routine Watch();
};

// The ads module's hook that follows the application's pause: it only records the last state.
// Its navigation-bar and pinning operations do nothing.
class ImmersiveModeEnabler {
 public:
  static void StaticAwake();
  static void HideNavigationBar() {}
  static void PinThisApp() {}
  static void UnPinThisApp() {}
  static bool paused() { return paused_; }

 private:
  static void OnPause(bool paused);
  static void OnFocus(bool has_focus);
  static inline engine::GameStatic<bool> paused_ = false;
};

}  // namespace Kelvo::ADS
