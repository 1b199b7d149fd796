// The phone around the game: screen size and density, the screen-sleep timeout, network
// reachability, opened links and the system language.
//
// Headless, these are plain values that tests and bomsel set; the game reads them through
// Screen:: and Application::.
//
//   engine::DeviceState::Current().reachability = engine::NetworkReachability::NotReachable;
//   if (engine::Application::internetReachability() == ...) ...
#pragma once

#include <string>
#include <vector>

#include "engine/current.h"

namespace engine {

enum class NetworkReachability {
  NotReachable,
  ReachableViaCarrierDataNetwork,
  ReachableViaLocalAreaNetwork
};

// Screen-sleep timeouts: seconds, or one of these.
namespace SleepTimeout {
inline constexpr int NeverSleep = -1;
inline constexpr int SystemSetting = -2;
}  // namespace SleepTimeout

struct DeviceState {
  // The running engine's DeviceState.
  static DeviceState& Current() { return engine::Current<DeviceState>::Get(); }

  int screen_width = 1920;
  int screen_height = 1080;
  float dpi = 320;
  int sleep_timeout = SleepTimeout::SystemSetting;
  NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
  // Links the game asked to open; nothing is opened on this machine.
  std::vector<std::string> opened_urls;
  // The device's language as an English language name ("English", "Russian", ...).
  std::string system_language = "English";
  int vibrations = 0;  // Handheld::Vibrate calls; nothing vibrates on this machine.
};

struct Screen {
  static int width();
  static int height();
  static float dpi();
  // Changes the screen's size in pixels (the headless stand-in for a rotated or resized window).
  static void SetResolution(int width, int height);
  static int sleepTimeout();
  static void setSleepTimeout(int timeout);
};

}  // namespace engine
