#include "engine/device/package_manager.h"

namespace engine {

bool SimulatedPackageManager::HasLaunchIntent(std::string_view package) {
  return installed_.contains(package);
}

}  // namespace engine
