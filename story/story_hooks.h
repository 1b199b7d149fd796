// The story's start-up hooks, which the composition root runs with the framework's.
//
//   Kelvo::StartupHooks hooks;
//   Kelvo::RegisterFrameworkHooks(hooks);
//   Bomsel::RegisterStoryHooks(hooks);
#pragma once

#include "framework/startup/startup_hooks.h"

namespace Bomsel {

void RegisterStoryHooks(Kelvo::StartupHooks& hooks);

}  // namespace Bomsel
