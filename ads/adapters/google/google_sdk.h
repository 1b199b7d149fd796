// The port of Google's mobile ads SDK: the calls the AdMob adapters make and the events its ad
// objects raise. As it stands (no SDK in this build) it answers as a phone without the SDK: the
// ad objects it makes load nothing and raise nothing; a build with the network installs its SDK
// in SdkSlot<GoogleMobileAdsSdk>, and tests install a fake.
//
//   GoogleMobileAdsSdk& sdk = SdkSlot<GoogleMobileAdsSdk>::Get();
//   std::shared_ptr<GoogleInterstitialAd> ad = sdk.CreateInterstitial("ca-app-pub-.../...");
//   ad->OnAdLoaded.Add([agent] { agent->AdReadyChanged(true, ""); });
//   ad->Load(GoogleAdsRequest::Build(content_settings, consent));
#pragma once

#include <map>
#include <memory>
#include <string>

#include "ads/adapters/sdk_event.h"
#include "framework/ads_interop/ad_types.h"

namespace Kelvo::ADS::Adapters {

// An ad request as the SDK's builder makes it: the child-directed tag and named extras.
struct GoogleAdRequest {
  bool tag_for_child_directed_treatment = false;
  std::map<std::string, std::string> extras;
};

class GoogleBannerView {
 public:
  virtual ~GoogleBannerView() = default;
  virtual void LoadAd(const GoogleAdRequest&) {}
  virtual void Hide() {}
  virtual void Show() {}
  virtual void Destroy() {}
  virtual std::string MediationAdapterClassName() { return ""; }

  SdkEvent<> OnAdLoaded;
  SdkEvent<const std::string&> OnAdFailedToLoad;
  SdkEvent<> OnAdLeavingApplication;
};

class GoogleInterstitialAd {
 public:
  virtual ~GoogleInterstitialAd() = default;
  virtual void LoadAd(const GoogleAdRequest&) {}
  virtual bool IsLoaded() { return false; }
  virtual void Show() {}
  virtual void Destroy() {}
  virtual std::string MediationAdapterClassName() { return ""; }

  SdkEvent<> OnAdClosed;
  SdkEvent<const std::string&> OnAdFailedToLoad;
  SdkEvent<> OnAdLeavingApplication;
  SdkEvent<> OnAdLoaded;
  SdkEvent<> OnAdOpening;
};

// The SDK's one rewarded-video object, shared by every caller.
class GoogleRewardedVideo {
 public:
  virtual ~GoogleRewardedVideo() = default;
  virtual void LoadAd(const GoogleAdRequest&, const std::string& /*ad_unit*/) {}
  virtual bool IsLoaded() { return false; }
  virtual void Show() {}
  virtual std::string MediationAdapterClassName() { return ""; }

  SdkEvent<> OnAdClosed;
  SdkEvent<const std::string&> OnAdFailedToLoad;
  SdkEvent<> OnAdLeavingApplication;
  SdkEvent<> OnAdLoaded;
  SdkEvent<> OnAdRewarded;
  SdkEvent<> OnAdOpening;
};

class GoogleMobileAdsSdk {
 public:
  virtual ~GoogleMobileAdsSdk() = default;
  virtual void Initialize(const std::string& /*app_id*/) {}
  virtual void SetiOSAppPauseOnBackground(bool) {}
  // A banner view for the ad unit, of that size at that place; it stays hidden until shown.
  virtual std::shared_ptr<GoogleBannerView> CreateBannerView(const std::string& /*ad_unit*/,
                                                             std::optional<AdSize> /*size*/,
                                                             AdPosition /*position*/) {
    return std::make_shared<GoogleBannerView>();
  }
  virtual std::shared_ptr<GoogleInterstitialAd> CreateInterstitial(const std::string&) {
    return std::make_shared<GoogleInterstitialAd>();
  }
  // The shared rewarded-video object; none where the SDK has none.
  virtual std::shared_ptr<GoogleRewardedVideo> RewardedVideo() {
    if (!rewarded_video_)
      rewarded_video_ = std::make_shared<GoogleRewardedVideo>();
    return rewarded_video_;
  }

 private:
  std::shared_ptr<GoogleRewardedVideo> rewarded_video_;
};

}  // namespace Kelvo::ADS::Adapters
