/*
 * Polls the device orientation once a frame and raises an event when a definite reading differs
 * from the saved one; separately, it records the application's pause state. StartMonitor takes the
 * first reading and launches Watch, whose loop calls DidOrientationChange and then the listeners.
 * The saved orientation is shared static state, updated as part of the check.
 */
#include "ads/sdk/device_orientation_monitor.h"

#include "engine/device.h"
#include "engine/log.h"
#include "framework/services/application_event_agent.h"
#include "framework/services/coroutine_handler.h"
#include "framework/startup/awake_static.h"

namespace Kelvo::ADS {

void DeviceOrientationMonitor::AddListener(const engine::Callback<void()>& callback) {
  OnOrientationChanged.Add(callback);
}

void DeviceOrientationMonitor::RemoveListener(const engine::Callback<void()>& callback) {
  OnOrientationChanged.Remove(callback);
}

bool DeviceOrientationMonitor::CanChangeOrientation() {
  // 0 means not worked out yet, so a refusal is stored as -1; storing 0 would repeat the check on
  // each call.
  if (is_autorotate_screen == 0)
    is_autorotate_screen = MayTurnBetweenUprightAndSideways() ? 1 : -1;
  return is_autorotate_screen > 0;
}

bool DeviceOrientationMonitor::MayTurnBetweenUprightAndSideways() {
  const engine::Autorotation& allowed = engine::DeviceState::Current().autorotation;
  const bool sideways = allowed.landscape_left || allowed.landscape_right;
  const bool upright = allowed.portrait || allowed.portrait_upside_down;
  return sideways && upright;
}

DeviceOrientationMonitor::Orientation DeviceOrientationMonitor::GetCurrentOrientation() {
  switch (engine::DeviceState::Current().orientation) {
    case engine::DeviceOrientation::Portrait:
    case engine::DeviceOrientation::PortraitUpsideDown:
      return Orientation::Portrait;
    case engine::DeviceOrientation::LandscapeLeft:
    case engine::DeviceOrientation::LandscapeRight:
      return Orientation::Landscape;
    default:
      return Orientation::Unknown;
  }
}

bool DeviceOrientationMonitor::DidOrientationChange() {
  const Orientation now = GetCurrentOrientation();
  // Portrait, Unknown, Portrait raises nothing, while Portrait, Unknown, Landscape counts as one
  // change. With Unknown saved, the first definite reading counts as a change too.
  if (now == Orientation::Unknown || now == saved_orientation)
    return false;
  // Asking consumes the change: a second call with the same reading gives false, so another caller
  // could take it from Watch.
  saved_orientation = now;
  return true;
}

void DeviceOrientationMonitor::StartMonitor() {
  if (!CanChangeOrientation() || orientation_monitor.running()) {
    engine::Log::Info(std::string(tag) + "autorotation is not enabled, monitor will not start");
    return;
  }
  engine::Log::Info(std::string(tag) + "starting");
  saved_orientation = GetCurrentOrientation();
  orientation_monitor = CoroutineHandler::Start(Watch(), false);
}

engine::Routine DeviceOrientationMonitor::Watch() {
  for (;;) {
    if (DidOrientationChange()) {
      engine::Log::Info(std::string(tag) + "orientation changed");
      if (OnOrientationChanged.count() > 0)
        OnOrientationChanged.Invoke();
    }
    // Hands control back until the frame ends; without it the endless loop would never return.
    co_yield engine::WaitForEndOfFrame();
  }
}

void ImmersiveModeEnabler::StaticAwake() {
  AwakeStatic::Done(typeid(ImmersiveModeEnabler));
  ApplicationEventAgent::AddOnPause(engine::Callback<void(bool)>(&ImmersiveModeEnabler::OnPause));
  ApplicationEventAgent::AddOnFocus(engine::Callback<void(bool)>(&ImmersiveModeEnabler::OnFocus));
}

void ImmersiveModeEnabler::OnPause(bool paused) {
  paused_ = paused;
}

void ImmersiveModeEnabler::OnFocus(bool) {}

}  // namespace Kelvo::ADS
