// Every network adapter of the mediation core, registered for the provider lookup in one call.
// The game registers none, so no provider runs; a build that shows the networks' ads (and the
// tests of the whole chain) calls this once before the ads manager starts.
//
//   Adapters::RegisterAllAdapters();
//   AdsInterop::InitialiseAds(true);     // the settings' networks now get their providers
#pragma once

namespace Kelvo::ADS::Adapters {

void RegisterAllAdapters();

}  // namespace Kelvo::ADS::Adapters
