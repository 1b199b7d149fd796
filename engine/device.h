// The phone around the game: screen size and density, the screen-sleep timeout, network
// reachability, opened links, the system language, the date and time, and the phone's
// facilities the game calls (engine/device/: installed apps, Java classes, analytics).
//
// Headless, these are plain values that tests and bomsel set; the game reads them through
// Screen::, Application:: and DeviceClock::. A facility left null is one the phone does not
// offer, as on a computer.
//
//   engine::DeviceState::Current().reachability = engine::NetworkReachability::NotReachable;
//   if (engine::Application::internetReachability() == ...) ...
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/current.h"

namespace engine {

class AnalyticsService;
class JavaClass;
class PackageManager;

enum class NetworkReachability {
  NotReachable,
  ReachableViaCarrierDataNetwork,
  ReachableViaLocalAreaNetwork
};

// How the device is held, as its sensors report it.
enum class DeviceOrientation {
  Unknown,
  Portrait,
  PortraitUpsideDown,
  LandscapeLeft,
  LandscapeRight,
  FaceUp,
  FaceDown
};

// The screen orientations the application lets the screen turn to on its own.
struct Autorotation {
  bool portrait = false;
  bool portrait_upside_down = false;
  bool landscape_left = true;
  bool landscape_right = true;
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
  // The game plays sideways and lets the screen turn between the two sideways orientations.
  DeviceOrientation orientation = DeviceOrientation::LandscapeLeft;
  Autorotation autorotation;
  // Links the game asked to open; nothing is opened on this machine.
  std::vector<std::string> opened_urls;
  // The device's language as an English language name ("English", "Russian", ...).
  std::string system_language = "English";
  int vibrations = 0;  // Handheld::Vibrate calls; nothing vibrates on this machine.
  // The date and time when the engine started; unset follows the machine's clock. Once set, the
  // date runs on with the engine's real (unscaled) time, so runs in virtual time see the same
  // dates every time.
  std::optional<std::chrono::system_clock::time_point> clock_start;

  std::shared_ptr<PackageManager> package_manager;
  // Java classes by full name ("rez.orerazadurir.notification.Notification").
  std::map<std::string, std::shared_ptr<JavaClass>, std::less<>> java_classes;
  std::shared_ptr<AnalyticsService> analytics;
};

// The device's date and time.
struct DeviceClock {
  // Now: the machine's clock, or DeviceState::clock_start plus the real time since start-up.
  static std::chrono::system_clock::time_point Now();
};

struct Screen {
  static int width() { return DeviceState::Current().screen_width; }
  static int height() { return DeviceState::Current().screen_height; }
  static float dpi();
  // Changes the screen's size in pixels (the headless stand-in for a rotated or resized window).
  static void SetResolution(int width, int height);
  static int sleepTimeout();
  static void setSleepTimeout(int timeout);
};

}  // namespace engine
