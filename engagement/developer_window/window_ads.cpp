#include "engagement/developer_window/window_ads.h"

#include <utility>

#include "framework/ads_interop/ads_interop.h"
#include "framework/services/next_frame_call.h"

namespace Kelvo {

using ADS::AdsInterop;
using ADS::AdsServices;

bool WindowAds::ShowInterstitial(bool /*not_used_arg*/, bool force_show) {
  if (!force_show)
    return AdsServices::ShowInterstitial();
  if (AdsInterop::ShowInterstitialAd())
    return true;
  // Every caller waiting for the interstitial hears it closed, on the next frame.
  NextFrameCall::Add(engine::Callback<void()>(&AdsInterop::InterstitialClosed));
  return false;
}

bool WindowAds::TryShowRewardedVideoAd(Action success, Action fail, bool /*ignore_delay*/) {
  if (!AdsInterop::ShowRewarded()) {
    if (fail)
      fail();
    NextFrameCall::Add(engine::Callback<void()>(&AdsInterop::RewardedClosed));
    return false;
  }
  rewarded_success_ = std::move(success);
  rewarded_fail_ = std::move(fail);
  rewarded_completed_ = false;
  AdsInterop::OnRewardedCompleted +=
      engine::Callback<void()>(this, &WindowAds::OnRewardedCompleted);
  AdsInterop::OnRewardedClosed += engine::Callback<void()>(this, &WindowAds::OnRewardedClosed);
  return true;
}

void WindowAds::OnRewardedCompleted() {
  rewarded_completed_ = true;
}

void WindowAds::OnRewardedClosed() {
  AdsInterop::OnRewardedCompleted -=
      engine::Callback<void()>(this, &WindowAds::OnRewardedCompleted);
  AdsInterop::OnRewardedClosed -= engine::Callback<void()>(this, &WindowAds::OnRewardedClosed);
  const Action done = rewarded_completed_ ? rewarded_success_ : rewarded_fail_;
  if (done)
    done();
}

void WindowAds::ShowSmallBanner(ADS::AdPosition position) {
  AdsInterop::RefreshBannerAd(position, std::nullopt);
  AdsInterop::ShowBannerAd(false);
}

void WindowAds::ShowNativeBanner(ADS::AdPosition position) {
  AdsInterop::RefreshNativeAd(position, std::nullopt);
  AdsInterop::ShowNativeAd(false);
}

void WindowAds::HideSmallBanner() {
  AdsInterop::HideBannerAd();
}

void WindowAds::HideNativeBanner() {
  AdsInterop::HideNativeAd();
}

void WindowAds::RefreshSmallBanner(ADS::AdPosition position, ADS::AdSize size) {
  AdsInterop::RefreshBannerAd(position, size);
}

void WindowAds::RefreshNativeBanner(ADS::AdPosition position, ADS::AdSize size) {
  AdsInterop::RefreshNativeAd(position, size);
}

void WindowAds::ResetLastInterstitialTime() {
  AdsServices::ResetLastInterstitialTime();
}

bool WindowAds::IsAdmobEnabled() {
  // Without the wrapper's switch the ads count as on, as a fresh installation has them.
  return true;
}

ADS::IBannerLifecycle* WindowAds::small_banner_lifecycle() {
  const std::shared_ptr<ADS::IAdsWrapper>& wrapper = AdsServices::wrapper;
  return wrapper ? wrapper->small_banner_lifecycle() : nullptr;
}

ADS::IBannerLifecycle* WindowAds::native_banner_lifecycle() {
  const std::shared_ptr<ADS::IAdsWrapper>& wrapper = AdsServices::wrapper;
  return wrapper ? wrapper->native_banner_lifecycle() : nullptr;
}

}  // namespace Kelvo
