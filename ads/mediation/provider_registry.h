// The provider classes by network: how the ads manager finds the creator of each provider its
// settings name.
//
// An adapter registers its class once, marked with the network it serves; the lookup pairs each
// mediation entry with the first registered class of its network. The game registers no class,
// so its settings' networks are skipped and no provider runs; tests and a build with adapters
// register theirs.
//
//   ProviderRegistry::Register({"DummyProvider", {.network = AdNetwork::Dummy}, &Dummy::Create});
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ads/mediation/ad_provider.h"
#include "ads/mediation/mediation_info.h"
#include "engine/objects/game_static.h"

namespace Kelvo::ADS::Core {

// A provider class's public static Create.
using ProviderCreate = std::shared_ptr<IAdProvider> (*)();

struct ProviderClass {
  std::string name;
  AdsProviderNetAttribute attribute;
  ProviderCreate create = nullptr;  // a class without one is passed over
};

class ProviderRegistry {
 public:
  static void Register(ProviderClass provider_class);
  static const std::vector<ProviderClass>& classes() { return classes_; }

 private:
  static inline engine::GameStatic<std::vector<ProviderClass>> classes_;
};

// Entry j of `result` becomes the creator of the first class in `classes` whose network is
// entry j's `net`; others stay empty. Nothing for no providers.
void FindCreateProviders(const std::vector<ProviderClass>& classes,
                         const std::vector<std::shared_ptr<MediationInfo>>& providers,
                         std::vector<ProviderCreate>& result);

}  // namespace Kelvo::ADS::Core
