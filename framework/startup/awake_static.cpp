/*
 * Lets a start-up hook carry on or ends it by exception, as settings decide.
 */
#include "framework/startup/awake_static.h"

#include "framework/settings/kelvo_settings.h"

namespace Kelvo {

void AwakeStatic::Done(const std::type_info& /*target*/) {
  if (KelvoSettings::settings().static_awake_initialization)
    return;
  throw SkipAwakeStatic();
}

}  // namespace Kelvo
