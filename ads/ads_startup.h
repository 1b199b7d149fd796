// Advertising's part of the start: its start-up hooks and its scene offers. (Its static state
// is made of game statics, engine/objects/game_static.h, which a new game puts back.)
//
//   Kelvo::StartupHooks hooks;
//   Kelvo::ADS::RegisterAdsHooks(hooks);
#pragma once

#include "framework/startup/startup_hooks.h"

namespace Kelvo::ADS {

void RegisterAdsHooks(StartupHooks& hooks);

}  // namespace Kelvo::ADS
