#include "content/kit/checks.h"

#include "engine/animation/animator_controllers.h"
#include "engine/io/resources.h"
#include "engine/log.h"
#include "framework/localization/localization_manager.h"

namespace content::kit {
namespace {

// Whether the voice or effect is packaged, in the current language or without one; asked
// quietly, as the check names what is missing itself.
bool HasSound(const std::string& name) {
  const auto& storage = Kelvo::LocalizationManager::storage;
  Kelvo::Localization::Clip clip;
  return storage &&
         (storage->TryGetSoundLang(name, clip) || storage->TryGetSoundNonLang(name, clip));
}

bool Missing(std::string_view scene, std::string_view what, const std::string& name) {
  engine::Log::Error(std::string(scene) + ": not built, the " + std::string(what) + " " + name +
                     " is missing");
  return false;
}

}  // namespace

bool Require(bool holds, std::string_view scene, std::string_view what) {
  if (!holds)
    engine::Log::Error(std::string(scene) + ": not built, " + std::string(what));
  return holds;
}

bool CheckControllers(std::string_view scene, const std::vector<std::string>& controllers) {
  engine::AnimatorControllers& library = engine::AnimatorControllers::Current();
  for (const std::string& controller : controllers) {
    // A controller read once is kept, so only the first check of each reads its file; a missing
    // one is this line alone.
    if (!library.GetIfPackaged(controller))
      return Missing(scene, "animator controller", controller);
  }
  return true;
}

bool CheckClips(std::string_view scene, const std::vector<std::string>& clips) {
  for (const std::string& clip : clips) {
    if (!HasSound(clip))
      return Missing(scene, "clip", clip);
  }
  return true;
}

bool CheckTemplates(std::string_view scene, const std::vector<std::string>& templates) {
  for (const std::string& name : templates) {
    if (!engine::Resources::Current().LoadTemplate(name))
      return Missing(scene, "object template", name);
  }
  return true;
}

}  // namespace content::kit
