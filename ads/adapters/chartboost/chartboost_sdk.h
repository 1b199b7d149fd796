// The port of the Chartboost SDK: the calls the Chartboost adapter makes, each ad addressed by a
// location, and the events it hears, among them the SDK's question whether to display an ad
// now. As it stands (no SDK in this build) it answers as a phone without the SDK: nothing is
// cached and no event comes; a build with the network installs its SDK in
// SdkSlot<ChartboostSdk>, and tests install a fake.
//
//   std::shared_ptr<ChartboostSdk> sdk = SdkSlot<ChartboostSdk>::Get();
//   sdk->didCacheInterstitial.Add([](const std::string& location) { ... });
//   sdk->cacheInterstitial("Default");
#pragma once

#include <string>

#include "ads/adapters/sdk_event.h"

namespace Kelvo::ADS::Adapters {

// Why an ad failed; the adapter passes the name on.
enum class CBImpressionError {
  Internal = 0,
  InternetUnavailable = 1,
  NoAdFound = 6,
  // The ad could not be put on screen: it counts as closed.
  ErrorDisplayingView = 18,
};

// The error's name ("NoAdFound"); the number for one without a name here.
std::string ToString(CBImpressionError error);

class ChartboostSdk {
 public:
  virtual ~ChartboostSdk() = default;

  virtual void CreateWithAppId(const std::string& /*app_id*/,
                               const std::string& /*app_signature*/) {}
  virtual void setShouldRequestInterstitialsInFirstSession(bool) {}
  virtual void setAutoCacheAds(bool) {}
  // 1 the user agreed to the use of personal data, 0 not.
  virtual void setPIDataUseConsent(int) {}
  virtual void cacheInterstitial(const std::string& /*location*/) {}
  virtual bool hasInterstitial(const std::string& /*location*/) { return false; }
  virtual void showInterstitial(const std::string& /*location*/) {}
  virtual void cacheRewardedVideo(const std::string& /*location*/) {}
  virtual bool hasRewardedVideo(const std::string& /*location*/) { return false; }
  virtual void showRewardedVideo(const std::string& /*location*/) {}

  using LocationEvent = SdkEvent<const std::string&>;
  using ErrorEvent = SdkEvent<const std::string&, CBImpressionError>;
  SdkEvent<bool> didInitialize;
  ErrorEvent didFailToLoadInterstitial;
  LocationEvent didDismissInterstitial, didClickInterstitial, didCacheInterstitial;
  SdkQuery<const std::string&> shouldDisplayInterstitial;
  ErrorEvent didFailToRecordClick;
  ErrorEvent didFailToLoadRewardedVideo;
  LocationEvent didDismissRewardedVideo, didClickRewardedVideo, didCacheRewardedVideo;
  SdkQuery<const std::string&> shouldDisplayRewardedVideo;
  SdkEvent<const std::string&, int> didCompleteRewardedVideo;
  LocationEvent willDisplayVideo;
};

}  // namespace Kelvo::ADS::Adapters
