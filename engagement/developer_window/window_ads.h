// What the developer window asks of the ads wrapper (ManagerGoogle): forced test shows of an
// interstitial and a rewarded video, the small and native banners shown, hidden and placed, the
// interstitial pacing restarted, the ads switch read, and the wrapper's banner lifecycles.
//
// The running game's calls go through `current`, which passes each to the wrapper; tests install
// a fake that records them.
//
//   Kelvo::WindowAds::current->ShowInterstitial(false, true);
#pragma once

#include <memory>
#include <optional>

#include "engine/callback.h"
#include "engine/objects/game_static.h"
#include "framework/ads_interop/ad_types.h"
#include "framework/ads_interop/ads_wrapper.h"

namespace Kelvo {

class WindowAds {
 public:
  using Action = engine::Callback<void()>;

  virtual ~WindowAds() = default;
  // Whether an interstitial is being shown; false has already posted its closed event.
  virtual bool ShowInterstitial(bool not_used_arg, bool force_show);
  // Whether a rewarded video is being shown; `success` when it was watched to its end, `fail`
  // when it closed before or could not show.
  virtual bool TryShowRewardedVideoAd(Action success, Action fail, bool ignore_delay);
  virtual void ShowSmallBanner(ADS::AdPosition position);
  virtual void ShowNativeBanner(ADS::AdPosition position);
  virtual void HideSmallBanner();
  virtual void HideNativeBanner();
  virtual void RefreshSmallBanner(ADS::AdPosition position, ADS::AdSize size);
  virtual void RefreshNativeBanner(ADS::AdPosition position, ADS::AdSize size);
  virtual void ResetLastInterstitialTime();
  virtual bool IsAdmobEnabled();
  virtual ADS::IBannerLifecycle* small_banner_lifecycle();
  virtual ADS::IBannerLifecycle* native_banner_lifecycle();

  static inline engine::GameStatic<std::shared_ptr<WindowAds>> current{
      std::make_shared<WindowAds>()};
};

}  // namespace Kelvo
