// Advertising's part of the start: its start-up hooks, its scene offers, and the doors its
// lower parts leave for the higher ones to fill (the edition's ad layer for the framework, the
// game's banner placement for the banner manager). (Its static state is made of game statics,
// engine/objects/game_static.h, which a new game puts back.)
//
//   Kelvo::StartupHooks hooks;
//   Kelvo::ADS::RegisterAdsHooks(hooks);
#pragma once

#include "framework/startup/startup_hooks.h"

namespace Kelvo::ADS {

void RegisterAdsHooks(StartupHooks& hooks);

}  // namespace Kelvo::ADS
