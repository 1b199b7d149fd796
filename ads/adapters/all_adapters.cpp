/*
 * Ties each network adapter to the AdNetwork value it serves by handing the provider registry a
 * name, that value and the adapter's Create function. The calls pass Create as a pointer and do
 * not run it here. The function keeps no note of having run, so a second call hands over all the
 * entries again. A new adapter needs both its include and an entry here.
 */
#include "ads/adapters/all_adapters.h"

#include "ads/adapters/applovin/applovin_provider.h"
#include "ads/adapters/chartboost/chartboost_provider.h"
#include "ads/adapters/engine_ads/engine_ads_provider.h"
#include "ads/adapters/facebook/facebook_provider.h"
#include "ads/adapters/google/google_ads_provider.h"
#include "ads/adapters/google/google_rewarded_provider.h"
#include "ads/adapters/inmobi/inmobi_provider.h"
#include "ads/adapters/kelvo_target/kelvo_target_provider.h"
#include "ads/adapters/kidoz/kidoz_provider.h"
#include "ads/adapters/mobfox/mobfox_provider.h"
#include "ads/adapters/mytarget/mytarget_provider.h"
#include "ads/adapters/vungle/vungle_provider.h"
#include "ads/mediation/ad_network.h"
#include "ads/mediation/provider_registry.h"

namespace Kelvo::ADS::Adapters {

void RegisterAllAdapters() {
  using Core::AdNetwork;
  using Core::ProviderRegistry;
  ProviderRegistry::Register({"GoogleAdsProvider", {AdNetwork::Admob}, &GoogleAdsProvider::Create});
  // Google has two entries, each with its own AdNetwork value and provider class, so rewarded ads
  // are registered apart from the other Google provider.
  ProviderRegistry::Register({"GoogleRewardedProvider",
                              {AdNetwork::AdmobRewarded, true},
                              &GoogleRewardedProvider::Create});
  ProviderRegistry::Register({"KidozProvider", {AdNetwork::Kidoz, true}, &KidozProvider::Create});
  ProviderRegistry::Register(
      {"MobFoxProvider", {AdNetwork::MobFox, true}, &MobFoxProvider::Create});
  ProviderRegistry::Register(
      {"MyTargetProvider", {AdNetwork::MyTarget}, &MyTargetProvider::Create});
  // One entry is enough for several AppLovin providers: Create makes a new object on each call,
  // while the SDK key and the taken zones are static and shared between them.
  ProviderRegistry::Register(
      {"AppLovinProvider", {AdNetwork::Applovin}, &AppLovinProvider::Create});
  ProviderRegistry::Register(
      {"ChartboostProvider", {AdNetwork::Chartboost, true}, &ChartboostProvider::Create});
  ProviderRegistry::Register(
      {"FacebookProvider", {AdNetwork::Facebook}, &FacebookProvider::Create});
  ProviderRegistry::Register(
      {"InMobiProvider", {AdNetwork::InMobi, true}, &InMobiProvider::Create});
  ProviderRegistry::Register(
      {"VungleProvider", {AdNetwork::Vungle, true}, &VungleProvider::Create});
  ProviderRegistry::Register(
      {"EngineAdsProvider", {AdNetwork::EngineAds, true}, &EngineAdsProvider::Create});
  ProviderRegistry::Register(
      {"KelvoTargetProvider", {AdNetwork::KelvoTarget}, &KelvoTargetProvider::Create});
}

}  // namespace Kelvo::ADS::Adapters
