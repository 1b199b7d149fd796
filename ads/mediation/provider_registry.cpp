/*
 * Keeps provider classes in the order they were registered and pairs mediation entries with
 * creators. A slot takes the first match, so the earlier of two classes for one network wins.
 */
#include "ads/mediation/provider_registry.h"

#include <utility>

namespace Kelvo::ADS::Core {

void ProviderRegistry::Register(ProviderClass provider_class) {
  classes_.push_back(std::move(provider_class));
}

void FindCreateProviders(const std::vector<ProviderClass>& classes,
                         const std::vector<std::shared_ptr<MediationInfo>>& providers,
                         std::vector<ProviderCreate>& result) {
  if (providers.empty())
    return;
  // Creators already in `result` survive the resize, and the loop fills empty slots only.
  result.resize(providers.size());
  for (const ProviderClass& provider_class : classes) {
    if (!provider_class.create)
      continue;
    for (size_t j = 0; j < providers.size(); ++j) {
      if (providers[j] && !result[j] && providers[j]->net == provider_class.attribute.network)
        result[j] = provider_class.create;
    }
  }
}

}  // namespace Kelvo::ADS::Core
