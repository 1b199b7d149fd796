/*
 * Forwards each call to the static functions of ManagerGoogle and keeps no state of its own. The
 * rewarded video and the banner show and hide calls fix one argument at false, which callers
 * cannot choose. The two lifecycle getters initialise the wrapper before they read from it.
 */
#include "engagement/developer_window/window_ads.h"

#include <utility>

#include "ads/interop/manager_google.h"

namespace Kelvo {

using ADS::ManagerGoogle;

bool WindowAds::ShowInterstitial(bool not_used_arg, bool force_show) {
  return ManagerGoogle::ShowInterstitial(not_used_arg, force_show);
}

bool WindowAds::TryShowRewardedVideoAd(Action success, Action fail, bool ignore_delay) {
  return ManagerGoogle::TryShowRewardedVideoAd(std::move(success), std::move(fail), false,
                                               ignore_delay);
}

void WindowAds::ShowSmallBanner(ADS::AdPosition position) {
  ManagerGoogle::ShowSmallBanner(false, position);
}

// The position is dropped here; RefreshNativeBanner is the call that passes one on.
void WindowAds::ShowNativeBanner(ADS::AdPosition /*position*/) {
  ManagerGoogle::ShowNativeBanner(false);
}

void WindowAds::HideSmallBanner() {
  ManagerGoogle::HideSmallBanner(false);
}

void WindowAds::HideNativeBanner() {
  ManagerGoogle::HideNativeBanner(false);
}

void WindowAds::RefreshSmallBanner(ADS::AdPosition position, ADS::AdSize size) {
  ManagerGoogle::RefreshSmallBanner(position, size);
}

void WindowAds::RefreshNativeBanner(ADS::AdPosition position, ADS::AdSize size) {
  ManagerGoogle::RefreshNativeBanner(position, size);
}

void WindowAds::ResetLastInterstitialTime() {
  ManagerGoogle::ResetLastInterstitialTime();
}

bool WindowAds::IsAdmobEnabled() {
  return ManagerGoogle::IsAdmobEnabled();
}

ADS::IBannerLifecycle* WindowAds::small_banner_lifecycle() {
  // Has to come before the read of the static pointer. The result is borrowed: the wrapper keeps
  // ownership, so a caller must not delete it.
  ManagerGoogle::EnsureInitialised();
  return ManagerGoogle::small_banner_lifecycle.get();
}

ADS::IBannerLifecycle* WindowAds::native_banner_lifecycle() {
  ManagerGoogle::EnsureInitialised();
  return ManagerGoogle::native_banner_lifecycle.get();
}

}  // namespace Kelvo
