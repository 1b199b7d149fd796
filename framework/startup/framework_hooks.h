// The framework's own start-up hooks: the tweening defaults, the localisation, the scene
// loader's splash sequence, the pause, the quality settings and the version check, each after
// the first scene.
//
//   Kelvo::StartupHooks hooks;
//   Kelvo::RegisterFrameworkHooks(hooks);
#pragma once

#include "framework/startup/startup_hooks.h"

namespace Kelvo {

void RegisterFrameworkHooks(StartupHooks& hooks);

}  // namespace Kelvo
