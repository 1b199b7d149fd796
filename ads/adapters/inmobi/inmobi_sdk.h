// The port of the InMobi SDK: its plug-in, made with the account and the consent, and its ad
// objects with their events. As it stands (no SDK in this build) it answers as a phone without
// the SDK: nothing loads and no event comes; a build with the network installs its SDK in
// SdkSlot<InMobiSdk>, and tests install a fake.
//
//   std::shared_ptr<InMobiSdk> sdk = SdkSlot<InMobiSdk>::Get();
//   std::shared_ptr<InMobiPlugin> plugin = sdk->CreatePlugin(account_id, consent);
//   std::shared_ptr<InMobiFullScreenAd> ad = sdk->CreateInterstitial(placement);
#pragma once

#include <memory>
#include <string>

#include "ads/adapters/sdk_event.h"

namespace Kelvo::ADS::Adapters {

enum class InMobiAdPosition { TopLeft, TopCenter, TopRight, BottomLeft, BottomCenter, BottomRight };

class InMobiPlugin {
 public:
  virtual ~InMobiPlugin() = default;
  virtual void SetLogLevel(const std::string&) {}
  virtual void SetConsent(bool) {}
};

class InMobiBannerAd {
 public:
  virtual ~InMobiBannerAd() = default;
  virtual void LoadAd() {}
  virtual void ShowAd() {}
  virtual void HideAd() {}
  virtual void DestroyAd() {}

  SdkEvent<> OnAdLoadSucceeded;
  SdkEvent<const std::string&> OnAdLoadFailed;
  SdkEvent<> OnUserLeftApplication;
};

// An interstitial or a rewarded video.
class InMobiFullScreenAd {
 public:
  virtual ~InMobiFullScreenAd() = default;
  virtual void LoadAd() {}
  virtual bool isReady() { return false; }
  virtual void Show() {}

  SdkEvent<> OnAdLoadSucceeded;
  SdkEvent<const std::string&> OnAdLoadFailed;
  SdkEvent<> OnAdDismissed;
  SdkEvent<> OnUserLeftApplication;
  SdkEvent<> OnAdReceived;
  SdkEvent<> OnAdDisplayFailed;
  SdkEvent<> OnAdWillDisplay;
  // Rewarded videos only: the reward is earned.
  SdkEvent<> OnAdRewardActionCompleted;
};

class InMobiSdk {
 public:
  virtual ~InMobiSdk() = default;
  virtual std::shared_ptr<InMobiPlugin> CreatePlugin(const std::string& /*account_id*/,
                                                     bool /*consent*/) {
    return std::make_shared<InMobiPlugin>();
  }
  virtual std::shared_ptr<InMobiBannerAd> CreateBanner(const std::string& /*placement*/,
                                                       int /*width*/, int /*height*/,
                                                       InMobiAdPosition) {
    return std::make_shared<InMobiBannerAd>();
  }
  virtual std::shared_ptr<InMobiFullScreenAd> CreateInterstitial(const std::string&) {
    return std::make_shared<InMobiFullScreenAd>();
  }
  virtual std::shared_ptr<InMobiFullScreenAd> CreateRewardedVideo(const std::string&) {
    return std::make_shared<InMobiFullScreenAd>();
  }
};

}  // namespace Kelvo::ADS::Adapters
