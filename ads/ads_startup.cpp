#include "ads/ads_startup.h"

#include "ads/interop/manager_google.h"
#include "ads/mediation/ads_manager.h"
#include "ads/placement/banner_lifecycles.h"
#include "ads/placement/interstitial_ads_offer.h"

namespace Kelvo::ADS {

void RegisterAdsHooks(StartupHooks& hooks) {
  hooks.Add("ManagerGoogle.StaticAwake", AwakeStaticAttribute{false}, &ManagerGoogle::StaticAwake);
  hooks.Add("AdsManager.StaticAwake", AwakeStaticAttribute{false}, &Core::AdsManager::StaticAwake);
  hooks.Add("SmallBannerLifecycle.StaticAwake", AwakeStaticAttribute{false},
            &SmallBannerLifecycle::StaticAwake);
  RegisterAdsSceneOffers();
}

}  // namespace Kelvo::ADS
