// The port of the AppLovin SDK: the calls the AppLovin adapter makes. The SDK sends its events
// as texts ("LOADEDBANNER|<zone>", ...) to the named object it was told of, whose listener
// component hands them to the adapter. As it stands (no SDK in this build) it answers as a phone
// without the SDK: nothing loads and no event comes; a build with the network installs its SDK
// in SdkSlot<AppLovinSdk>, and tests install a fake.
//
//   std::shared_ptr<AppLovinSdk> sdk = SdkSlot<AppLovinSdk>::Get();
//   sdk->SetUnityAdListener("[Applovin]EventLisntener");
//   sdk->PreloadInterstitial(zone);
#pragma once

#include <string>

namespace Kelvo::ADS::Adapters {

class AppLovinSdk {
 public:
  virtual ~AppLovinSdk() = default;

  // Names the object whose onAppLovinEventReceived hears the SDK's events.
  virtual void SetUnityAdListener(const std::string& /*object_name*/) {}
  virtual void SetSdkKey(const std::string&) {}
  virtual void InitializeSdk() {}
  // The SDK takes its switches as texts, "true" or "false".
  virtual void SetTestAdsEnabled(const std::string&) {}
  virtual void SetVerboseLoggingOn(const std::string&) {}
  virtual void SetHasUserConsent(const std::string&) {}
  // The banner's place in the SDK's position codes (see AppLovinProvider::ConvertPosition).
  virtual void SetAdPosition(float /*x*/, float /*y*/) {}
  virtual void LoadAd(const std::string& /*zone*/) {}
  virtual void ShowAd(const std::string& /*zone*/) {}
  virtual void HideAd() {}
  virtual void PreloadInterstitial(const std::string& /*zone*/) {}
  virtual bool HasPreloadedInterstitial(const std::string& /*zone*/) { return false; }
  virtual void ShowInterstitial() {}
  virtual void ShowInterstitialForZoneId(const std::string& /*zone*/) {}
  virtual void LoadRewardedInterstitial(const std::string& /*zone*/) {}
  virtual bool IsIncentInterstitialReady(const std::string& /*zone*/) { return false; }
  virtual void ShowRewardedInterstitialForZoneId(const std::string& /*zone*/) {}
};

}  // namespace Kelvo::ADS::Adapters
