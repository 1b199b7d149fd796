#include "ads/ads_startup.h"

#include <memory>

#include "ads/edition/darvo_sdk.h"
#include "ads/interop/manager_google.h"
#include "ads/mediation/ads_manager.h"
#include "ads/mediation/banner_manager.h"
#include "ads/placement/banner_lifecycles.h"
#include "ads/placement/interstitial_ads_offer.h"
#include "ads/sdk/device_orientation_monitor.h"
#include "framework/ads_interop/ads_wrapper.h"
#include "framework/services/next_frame_call.h"

namespace Kelvo::ADS {
namespace {

// The edition SDK's main-thread dispatcher is the next-frame queue, whose service must first be
// made on the main thread: after the first scene, before any SDK answer can come.
void CheckDispatcherInstance() {
  NextFrameCall::CheckAgent();
}

}  // namespace

void RegisterAdsHooks(StartupHooks& hooks) {
  // The framework's door to the edition's ad layer; it finds the live layer, or none, at each
  // call.
  AdsServices::edition = std::make_shared<DarvoSdkLink>();
  // The banner manager asks the game's small banner lifecycle where a new banner goes.
  Core::BannerManager::small_banner_lifecycle = [] {
    SmallBannerLifecycle lifecycle;
    return Core::BannerManager::BannerPlace{lifecycle.GetPositionOnScene(""),
                                            lifecycle.GetSizeOnScene("")};
  };
  hooks.Add("ManagerGoogle.StaticAwake", AwakeStaticAttribute{false}, &ManagerGoogle::StaticAwake);
  hooks.Add("AdsManager.StaticAwake", AwakeStaticAttribute{false}, &Core::AdsManager::StaticAwake);
  hooks.Add("SmallBannerLifecycle.StaticAwake", AwakeStaticAttribute{false},
            &SmallBannerLifecycle::StaticAwake);
  hooks.Add("ImmersiveModeEnabler.StaticAwake", AwakeStaticAttribute{false},
            &ImmersiveModeEnabler::StaticAwake);
  // The engine's own start-up calls: the settings' switch of the hooks does not stop them.
  hooks.Add("DeviceOrientationMonitor.StartMonitor", AwakeStaticAttribute{true},
            &DeviceOrientationMonitor::StartMonitor);
  hooks.Add("EditionSdkDispatcher.CheckInstance", AwakeStaticAttribute{false},
            &CheckDispatcherInstance);
  RegisterAdsSceneOffers();
}

}  // namespace Kelvo::ADS
