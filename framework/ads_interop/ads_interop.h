// The one door between the game and framework and the advertising subsystem.
//
// Callers ask it to show or hide banners, native ads, interstitials and rewarded videos; it
// forwards to the registered ads manager and raises events as ads are shown, closed or completed.
// The manager calls back into it when its ads are shown or closed. Without a manager every
// request fails quietly (show requests answer false, nothing is raised or logged), so the
// framework runs with no advertising subsystem at all. While an interstitial or rewarded video is
// on screen the ordered overlay views are hidden.
//
//   AdsInterop::OnInterstitialClosed += engine::Callback<void()>(this, &Loader::Resume);
//   if (!AdsInterop::ShowInterstitialAd()) NextFrameCall::Add(&AdsInterop::InterstitialClosed);
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/objects/game_static.h"
#include "framework/ads_interop/ad_types.h"
#include "framework/ads_interop/ads_event.h"
#include "framework/ads_interop/ads_manager_port.h"
#include "framework/services/safe_event.h"

namespace Kelvo::ADS {

class AdsInterop {
 public:
  using AdStatusChanged = void(AdType type, const std::string& label, bool available);
  using RefreshSignature = void(AdPosition position, std::optional<AdSize> size);

  // Requests.
  static void InitialiseAds(bool ads_enabled);
  static void ShowBannerAd(bool not_used_arg);
  static void HideBannerAd();
  // Raised also without a manager; the manager is not asked.
  static void RefreshBannerAd(AdPosition ad_pos, std::optional<AdSize> ad_size);
  static void ShowNativeAd(bool not_used_arg);
  static void HideNativeAd();
  static void RefreshNativeAd(AdPosition ad_pos, std::optional<AdSize> ad_size);
  // True when the manager shows it; the overlay views are hidden until it closes.
  static bool ShowInterstitialAd();
  static bool ShowRewarded();
  // Raises OnAdsEnabled; the facade keeps no switch of its own.
  static void EnableAds(bool enabled);
  static void SetConsent(bool consent);

  // Callbacks from the ads manager (also posted by the ads wrapper when a show attempt fails).
  static void InterstitialShown();
  // Raises OnInterstitialClosed, then shows the overlay views again and clears
  // interstitial_shown.
  static void InterstitialClosed();
  static void RewardedShown();
  static void RewardedCompleted();
  static void RewardedClosed();
  static void SetStatus(AdType type, const std::string& label, bool available);

  static inline engine::GameStatic<AdsEvent<void(bool)>> OnShowBannerAd;
  static inline engine::GameStatic<AdsEvent<void(bool)>> OnShowNativeAd;
  static inline engine::GameStatic<AdsEvent<void()>> OnHideBannerAd;
  static inline engine::GameStatic<AdsEvent<void()>> OnHideNativeAd;
  static inline engine::GameStatic<SafeEvent<RefreshSignature>> OnRefreshBannerAd;
  static inline engine::GameStatic<SafeEvent<RefreshSignature>> OnRefreshNativeAd;
  static inline engine::GameStatic<SafeEvent<void(bool)>> OnAdsEnabled;
  static inline engine::GameStatic<AdsEvent<void()>> OnInterstitialShown;
  static inline engine::GameStatic<AdsEvent<void()>> OnInterstitialClosed;
  static inline engine::GameStatic<AdsEvent<void()>> OnRewardedShown;
  static inline engine::GameStatic<AdsEvent<void()>> OnRewardedCompleted;
  static inline engine::GameStatic<AdsEvent<void()>> OnRewardedClosed;
  static inline engine::GameStatic<SafeEvent<AdStatusChanged>> OnStatusChanged;

  // An interstitial / a rewarded video is on screen.
  static inline engine::GameStatic<bool> interstitial_shown = false;
  static inline engine::GameStatic<bool> rewarded_shown = false;
  // Set once by the advertising subsystem's start-up; null until then.
  static inline engine::GameStatic<std::shared_ptr<IAdsManager>> manager;
};

}  // namespace Kelvo::ADS
