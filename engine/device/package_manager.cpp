/*
 * Answers launch queries from two sets of package names; failures are tested first, so a package
 * in both raises.
 */
#include "engine/device/package_manager.h"

#include <string>

#include "engine/device/java_class.h"

namespace engine {

bool SimulatedPackageManager::HasLaunchIntent(std::string_view package) {
  if (failing_.contains(package)) {
    throw JavaException("java.lang.RuntimeException: Package manager has died (asked for " +
                        std::string(package) + ")");
  }
  return installed_.contains(package);
}

}  // namespace engine
