// The engagement modules' start-up hooks: the analytics senders and the promotion module.
//
//   Kelvo::StartupHooks hooks;
//   Kelvo::RegisterEngagementHooks(hooks);
#pragma once

#include "framework/startup/startup_hooks.h"

namespace Kelvo {

void RegisterEngagementHooks(StartupHooks& hooks);

}  // namespace Kelvo
