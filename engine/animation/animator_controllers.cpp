/*
 * Looks controllers up by name in one map; on a miss, the installed source reads the record,
 * LinkController checks it and the outcome is stored for later requests.
 */
#include "engine/animation/animator_controllers.h"

#include "engine/log.h"

namespace engine {

std::shared_ptr<const AnimatorController> AnimatorControllers::Get(std::string_view name) {
  return Find(name, true);
}

std::shared_ptr<const AnimatorController> AnimatorControllers::GetIfPackaged(
    std::string_view name) {
  return Find(name, false);
}

std::shared_ptr<const AnimatorController> AnimatorControllers::Find(std::string_view name,
                                                                    bool log_missing) {
  // A stored null counts as found, so a name that failed before is neither read nor logged again.
  if (auto it = controllers_.find(name); it != controllers_.end())
    return it->second;
  std::shared_ptr<const AnimatorController> controller;
  if (!source_) {
    Log::Error("Animator controller '" + std::string(name) + "': no source of controllers");
  } else if (Result<AnimatorController> read = source_(name); !read) {
    if (!log_missing && read.error().code == ErrorCode::NotFound)
      return nullptr;
    Log::Error("Animator controller '" + std::string(name) + "': " + read.error().message);
  } else {
    // Set before linking, so that the check's log lines carry the requested name.
    read->name = std::string(name);
    controller = LinkController(std::move(*read));
  }
  controllers_.emplace(std::string(name), controller);
  return controller;
}

std::shared_ptr<const AnimatorController> AnimatorControllers::Add(AnimatorController controller) {
  // Copied first, because the next line moves the controller away.
  std::string name = controller.name;
  auto linked = LinkController(std::move(controller));
  // A refused controller also replaces the earlier entry, with null; holders of the old pointer
  // keep their controller alive.
  controllers_.insert_or_assign(std::move(name), linked);
  return linked;
}

}  // namespace engine
