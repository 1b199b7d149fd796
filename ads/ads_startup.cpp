#include "ads/ads_startup.h"

#include "ads/mediation/ads_manager.h"

namespace Kelvo::ADS {

void RegisterAdsHooks(StartupHooks& hooks) {
  hooks.Add("AdsManager.StaticAwake", AwakeStaticAttribute{false}, &Core::AdsManager::StaticAwake);
}

}  // namespace Kelvo::ADS
