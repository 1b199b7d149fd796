// The port of the Kidoz SDK: the calls the Kidoz adapter makes and the events it hears, each
// with one text. As it stands (no SDK in this build) it answers as a phone without the SDK:
// nothing loads and no event comes; a build with the network installs its SDK in
// SdkSlot<KidozSdk>, and tests install a fake.
//
//   KidozSdk& sdk = SdkSlot<KidozSdk>::Get();
//   sdk.interstitialReady.Add([this](const std::string&) { ... });
//   sdk.init("5", token);
#pragma once

#include <string>

#include "ads/adapters/sdk_event.h"

namespace Kelvo::ADS::Adapters {

// The SDK's banner places.
enum class KidozBannerPosition {
  TOP_CENTER = 0,
  BOTTOM_CENTER = 1,
  TOP_LEFT = 2,
  TOP_RIGHT = 3,
  BOTTOM_LEFT = 4,
  BOTTOM_RIGHT = 5,
};

class KidozSdk {
 public:
  virtual ~KidozSdk() = default;

  // The SDK's singleton object.
  virtual bool HasInstance() { return true; }
  virtual void CreateInstance() {}
  virtual void SetiOSAppPauseOnBackground(bool) {}
  virtual void init(const std::string& /*publisher_id*/, const std::string& /*security_token*/) {}
  virtual void loadBanner(bool /*auto_show*/, KidozBannerPosition) {}
  virtual void setBannerPosition(KidozBannerPosition) {}
  virtual void showBanner() {}
  virtual void hideBanner() {}
  virtual void loadInterstitialAd(bool /*auto_show*/) {}
  virtual void loadRewardedAd(bool /*auto_show*/) {}
  virtual bool getIsInterstitialLoaded() { return false; }
  virtual bool getIsRewardedLoaded() { return false; }
  virtual void showInterstitial() {}
  virtual void showRewarded() {}

  using TextEvent = SdkEvent<const std::string&>;
  TextEvent initSuccess, initError;
  TextEvent bannerReady, bannerError, bannerNoOffers, bannerContentLoaded, bannerContentLoadFailed;
  TextEvent interstitialOpen, interstitialClose, interstitialReady, interstitialLoadFail,
      interstitialNoOffers;
  TextEvent rewardedDone, rewardedOpen, rewardedClose, rewardedReady, rewardedLoadFail,
      rewardedNoOffers;
};

}  // namespace Kelvo::ADS::Adapters
