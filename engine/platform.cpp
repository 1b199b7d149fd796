#include "engine/platform.h"

#include "engine/engine.h"

namespace engine {

std::string_view ToString(Platform platform) {
  switch (platform) {
    case Platform::Desktop:
      return "desktop";
    case Platform::Android:
      return "android";
    case Platform::Editor:
      return "editor";
  }
  return "desktop";
}

bool ParsePlatform(std::string_view text, Platform& platform) {
  for (Platform p : {Platform::Desktop, Platform::Android, Platform::Editor}) {
    if (text == ToString(p)) {
      platform = p;
      return true;
    }
  }
  return false;
}

Platform Application::platform() {
  return Engine::Get().options().platform;
}
bool Application::isEditor() {
  return platform() == Platform::Editor;
}
bool Application::isDebugBuild() {
#ifdef NDEBUG
  return false;
#else
  return true;
#endif
}
bool Application::isMobilePlatform() {
  return platform() == Platform::Android;
}
bool Application::isPlaying() {
  return Engine::Exists() && !Engine::Get().hasQuit();
}
const std::filesystem::path& Application::persistentDataPath() {
  return Engine::Get().options().data_folder;
}
const std::filesystem::path& Application::temporaryCachePath() {
  return Engine::Get().options().cache_folder;
}
const std::string& Application::version() {
  return Engine::Get().options().version;
}
const std::string& Application::identifier() {
  return Engine::Get().options().identifier;
}
void Application::Quit() {
  Engine::Get().RequestQuit();
}
NetworkReachability Application::internetReachability() {
  return Engine::Get().device().reachability;
}
void Application::OpenURL(const std::string& url) {
  Engine::Get().device().opened_urls.push_back(url);
}
const std::string& Application::systemLanguage() {
  return Engine::Get().device().system_language;
}

}  // namespace engine
