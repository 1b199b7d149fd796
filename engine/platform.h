// What the running platform is and what it offers: folders, version, identifier, quitting.
//
// The game reads these through Application::. Desktop is the default; tests and bomsel can
// select Android or the editor to reach those paths.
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

struct Application {
  static Platform platform();
  static bool isEditor();
  static bool isMobilePlatform();
  static bool isPlaying();
  // A development build: debug-only messages are written.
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
