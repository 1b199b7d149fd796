/*
 * Banner and native shows and hides ask the manager first and raise their event if it agrees, so a
 * refusal reaches no subscriber. Refresh, enable and status calls go straight to their events. A
 * full-screen show hides the overlay views and leaves them hidden; the matching closed callback
 * brings them back, so an accepted show relies on that callback arriving.
 */
#include "framework/ads_interop/ads_interop.h"

#include "framework/ui/ordered_views_manager.h"

namespace Kelvo::ADS {
namespace {

bool ManagerShows(AdType type) {
  return AdsInterop::manager && AdsInterop::manager->ShowAd(type);
}

bool ManagerHides(AdType type) {
  return AdsInterop::manager && AdsInterop::manager->HideAd(type);
}

// A full-screen ad covers the overlay views while it is up.
bool ShowFullScreen(AdType type) {
  // A refusal leaves before the views are touched, so the caller has nothing to restore.
  if (!ManagerShows(type))
    return false;
  OrderedViewsManager::SetVisibility(false);
  return true;
}

}  // namespace

void AdsInterop::InitialiseAds(bool ads_enabled) {
  if (manager)
    manager->InitAds(ads_enabled);
}

void AdsInterop::ShowBannerAd(bool not_used_arg) {
  if (ManagerShows(AdType::Small))
    OnShowBannerAd.Invoke(not_used_arg);
}

void AdsInterop::HideBannerAd() {
  if (ManagerHides(AdType::Small))
    OnHideBannerAd.Invoke();
}

void AdsInterop::RefreshBannerAd(AdPosition ad_pos, std::optional<AdSize> ad_size) {
  OnRefreshBannerAd.Invoke(ad_pos, ad_size);
}

void AdsInterop::ShowNativeAd(bool not_used_arg) {
  if (ManagerShows(AdType::Native))
    OnShowNativeAd.Invoke(not_used_arg);
}

void AdsInterop::HideNativeAd() {
  if (ManagerHides(AdType::Native))
    OnHideNativeAd.Invoke();
}

void AdsInterop::RefreshNativeAd(AdPosition ad_pos, std::optional<AdSize> ad_size) {
  OnRefreshNativeAd.Invoke(ad_pos, ad_size);
}

bool AdsInterop::ShowInterstitialAd() {
  return ShowFullScreen(AdType::Interstitial);
}

bool AdsInterop::ShowRewarded() {
  return ShowFullScreen(AdType::Rewarded);
}

void AdsInterop::EnableAds(bool enabled) {
  OnAdsEnabled.Invoke(enabled);
}

void AdsInterop::SetConsent(bool consent) {
  if (manager)
    manager->SetConsent(consent);
}

void AdsInterop::InterstitialShown() {
  // Set before the event, so a subscriber reading the flag sees true.
  interstitial_shown = true;
  OnInterstitialShown.Invoke();
}

void AdsInterop::InterstitialClosed() {
  // Subscribers still see the flag set: the ads wrapper keeps its pacing only while it is.
  OnInterstitialClosed.Invoke();
  OrderedViewsManager::SetVisibility(true);
  interstitial_shown = false;
}

void AdsInterop::RewardedShown() {
  rewarded_shown = true;
  OnRewardedShown.Invoke();
}

// Leaves the flag and the overlay views alone; RewardedClosed ends the showing.
void AdsInterop::RewardedCompleted() {
  OnRewardedCompleted.Invoke();
}

void AdsInterop::RewardedClosed() {
  OnRewardedClosed.Invoke();
  OrderedViewsManager::SetVisibility(true);
  // Cleared last, so subscribers to the close still read true, as with an interstitial.
  rewarded_shown = false;
}

void AdsInterop::SetStatus(AdType type, const std::string& label, bool available) {
  OnStatusChanged.Invoke(type, label, available);
}

}  // namespace Kelvo::ADS
