// The port of the Facebook Audience Network SDK: the calls the Facebook adapter makes and the
// callbacks of its ad objects. As it stands (no SDK in this build) it answers as a phone without
// the SDK: its ad objects never load and never call back; a build with the network installs its
// SDK in SdkSlot<FacebookAudienceSdk>, and tests install a fake.
//
//   std::shared_ptr<FacebookAudienceSdk> sdk = SdkSlot<FacebookAudienceSdk>::Get();
//   std::shared_ptr<FacebookInterstitialAd> ad = sdk->CreateInterstitial(placement);
//   ad->Register(handler);
//   ad->InterstitialAdDidLoad.Add([this] { ... });
//   ad->LoadAd();
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "ads/adapters/sdk_event.h"
#include "framework/ads_interop/ad_types.h"

namespace engine {
class GameObject;
}

namespace Kelvo::ADS::Adapters {

class FacebookAdView {
 public:
  virtual ~FacebookAdView() = default;
  // The persistent object the SDK's callbacks are delivered through.
  virtual void Register(engine::GameObject* /*handler*/) {}
  virtual void LoadAd() {}
  virtual bool IsValid() { return false; }
  // Places the banner (its top-left corner) in the SDK's screen units.
  virtual void Show(double /*x*/, double /*y*/) {}
  virtual void Show(double /*x*/, double /*y*/, double /*width*/, double /*height*/) {}
  virtual void Dispose() {}

  SdkEvent<> AdViewDidLoad;
  SdkEvent<const std::string&> AdViewDidFailWithError;
  SdkEvent<> AdViewDidClick;
};

// An interstitial or a rewarded video: the two share their calls and most callbacks.
class FacebookFullScreenAd {
 public:
  virtual ~FacebookFullScreenAd() = default;
  virtual void Register(engine::GameObject* /*handler*/) {}
  virtual void LoadAd() {}
  virtual bool IsValid() { return false; }
  virtual void Show() {}
  virtual void Dispose() {}

  SdkEvent<> DidLoad;
  SdkEvent<const std::string&> DidFailWithError;
  SdkEvent<> DidClick;
  SdkEvent<> DidClose;
  SdkEvent<> ActivityDestroyed;
  // Rewarded videos only: the video was watched to its end.
  SdkEvent<> Complete;
};

class FacebookAudienceSdk {
 public:
  virtual ~FacebookAudienceSdk() = default;
  virtual void Initialize() {}
  // The screen in the SDK's units.
  virtual double Width() { return 0; }
  virtual double Height() { return 0; }
  virtual void SetIsChildDirected(bool) {}
  virtual std::string SdkVersionBuild() { return ""; }
  // A banner view for the placement, of the banner's size.
  virtual std::shared_ptr<FacebookAdView> CreateAdView(const std::string& /*placement*/,
                                                       std::optional<AdSize> /*size*/) {
    return std::make_shared<FacebookAdView>();
  }
  virtual std::shared_ptr<FacebookFullScreenAd> CreateInterstitial(const std::string&) {
    return std::make_shared<FacebookFullScreenAd>();
  }
  virtual std::shared_ptr<FacebookFullScreenAd> CreateRewardedVideo(const std::string&) {
    return std::make_shared<FacebookFullScreenAd>();
  }
};

}  // namespace Kelvo::ADS::Adapters
