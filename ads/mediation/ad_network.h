// The ad networks' names: what a provider's GetNetwork answers, what its class is marked with
// and what the mediation entries' `net` must say for the provider to be found.
//
//   if (info.net == AdNetwork::Admob) ...
#pragma once

namespace Kelvo::ADS::Core {

struct AdNetwork {
  static constexpr const char* Facebook = "Facebook";
  static constexpr const char* Applovin = "AppLovin";
  static constexpr const char* MyTarget = "myTarget";
  static constexpr const char* InMobi = "InMobi";
  static constexpr const char* MobFox = "MobFox";
  static constexpr const char* Chartboost = "Chartboost";
  static constexpr const char* Vungle = "Vungle";
  static constexpr const char* Kidoz = "Kidoz";
  // The engine maker's own ad network.
  static constexpr const char* EngineAds = "EngineAds";
  static constexpr const char* Admob = "AdMob";
  static constexpr const char* AdmobRewarded = "AdMobRewarded";
  // The maker's own placeholder provider, the fallback of every remote order.
  static constexpr const char* KelvoTarget = "KelvoTarget";
  // The test provider.
  static constexpr const char* Dummy = "Dummy";
  static constexpr const char* StartApp = "StartApp";
  static constexpr const char* AppBrain = "AppBrain";
};

}  // namespace Kelvo::ADS::Core
