// The engagement modules' start-up hooks: the analytics senders and the promotion module.
//
//   Kelvo::StartupHooks hooks;
//   Kelvo::RegisterEngagementHooks(hooks);
#pragma once

#include "framework/services/awake_static.h"

namespace Kelvo {

void RegisterEngagementHooks(StartupHooks& hooks);

}  // namespace Kelvo
