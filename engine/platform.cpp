/*
 * Answers the game's questions about its run from two shared states: ApplicationState, reached
 * through State(), and DeviceState for network, links and language. Quit and OpenURL only record a
 * request there. The strings and paths come back as references into those states.
 */
#include "engine/platform.h"

#include "engine/current.h"

namespace engine {
namespace {

ApplicationState& State() {
  return Current<ApplicationState>::Get();
}

}  // namespace

std::string_view ToString(Platform platform) {
  switch (platform) {
    case Platform::Desktop:
      return "desktop";
    case Platform::Android:
      return "android";
    case Platform::Editor:
      return "editor";
  }
  // Reached only by a value that is none of the enumerators.
  return "desktop";
}

bool ParsePlatform(std::string_view text, Platform& platform) {
  // A new platform must join this list as well as ToString, or its name won't parse. Case counts:
  // "Android" fails, and leaves `platform` unchanged.
  for (Platform p : {Platform::Desktop, Platform::Android, Platform::Editor}) {
    if (text == ToString(p)) {
      platform = p;
      return true;
    }
  }
  return false;
}

Platform Application::platform() {
  return State().platform;
}
bool Application::isEditor() {
  return platform() == Platform::Editor;
}
bool Application::isDebugBuild() {
  return State().development;
}
bool Application::isMobilePlatform() {
  return platform() == Platform::Android;
}
bool Application::isPlaying() {
  // Existence is tested first, so this can be asked with no state installed. It stays true after
  // Quit() until has_quit is set.
  return Current<ApplicationState>::Exists() && !State().has_quit;
}
const std::filesystem::path& Application::persistentDataPath() {
  return State().data_folder;
}
const std::filesystem::path& Application::temporaryCachePath() {
  return State().cache_folder;
}
const std::string& Application::version() {
  return State().version;
}
const std::string& Application::identifier() {
  return State().identifier;
}
void Application::Quit() {
  State().quit_requested = true;
}
NetworkReachability Application::internetReachability() {
  return DeviceState::Current().reachability;
}
void Application::OpenURL(const std::string& url) {
  DeviceState::Current().opened_urls.push_back(url);
}
const std::string& Application::systemLanguage() {
  return DeviceState::Current().system_language;
}

}  // namespace engine
