#include "ads/ads_startup.h"

#include "ads/mediation/ads_manager.h"
#include "ads/mediation/ads_settings.h"
#include "ads/mediation/provider_registry.h"

namespace Kelvo::ADS {

void RegisterAdsHooks(StartupHooks& hooks) {
  hooks.Add("AdsManager.StaticAwake", AwakeStaticAttribute{false}, &Core::AdsManager::StaticAwake);
}

void ResetAdsStatics() {
  Core::AdsManager::Reset();
  Core::AdsSettings::Reset();
  Core::ProviderRegistry::Reset();
}

}  // namespace Kelvo::ADS
