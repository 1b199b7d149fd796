// Advertising's part of the start: its start-up hooks, its scene offers, and the reset of its
// static state for a new game in the same process.
//
//   Kelvo::StartupHooks hooks;
//   Kelvo::ADS::RegisterAdsHooks(hooks);
//   Kelvo::ADS::ResetAdsStatics();   // before a new engine's game is put together
#pragma once

#include "framework/services/awake_static.h"

namespace Kelvo::ADS {

void RegisterAdsHooks(StartupHooks& hooks);
// Advertising's static state as a fresh run has it: no manager state, settings, providers or
// registered provider classes.
void ResetAdsStatics();

}  // namespace Kelvo::ADS
