// What the running platform is and what it offers: folders, version, identifier, quitting.
//
// The game reads these through Application::, which reads the state the running engine
// installed. Desktop is the default; tests and bomsel can select Android or the editor to reach
// those paths. A development build is a choice of the run (bomsel --development), not of the
// compiler, so Release and Debug builds behave alike.
//
//   if (engine::Application::isDebugBuild()) engine::Log::Info("Device language is English");
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/device.h"

namespace engine {

enum class Platform { Desktop, Android, Editor };

std::string_view ToString(Platform platform);
// Parses "desktop", "android" or "editor"; false when the text is none of them.
bool ParsePlatform(std::string_view text, Platform& platform);

// The run as the engine was started, and whether it asked to quit; the engine owns it.
struct ApplicationState {
  Platform platform = Platform::Desktop;
  bool development = false;
  std::filesystem::path data_folder;
  std::filesystem::path cache_folder;
  std::string version;
  std::string identifier;
  bool quit_requested = false;  // the quit path runs at the end of the frame
  bool has_quit = false;
};

struct Application {
  static Platform platform();
  static bool isEditor();
  static bool isMobilePlatform();
  static bool isPlaying();
  // A development build (the run's option): development-only messages and checks run.
  static bool isDebugBuild();
  static const std::filesystem::path& persistentDataPath();
  static const std::filesystem::path& temporaryCachePath();
  static const std::string& version();
  static const std::string& identifier();
  // Asks the engine to quit at the end of the current frame, through the quit path.
  static void Quit();
  static NetworkReachability internetReachability();
  // Records the link; nothing is opened on this machine.
  static void OpenURL(const std::string& url);
  // The device's system language as an English name ("English", "Russian").
  static const std::string& systemLanguage();
};

}  // namespace engine
