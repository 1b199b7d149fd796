// The game-side ads wrapper over the framework's ads facade: the ads switch and its preference
// "AdmobDisabled", the start of the ads manager once one is registered, the pacing of
// interstitials and rewarded videos by the settings' delays (in game time), the callbacks of a
// pending rewarded video, and the two banner lifecycles.
//
// Every request that shows nothing posts the facade's closed event of its kind to the next frame,
// so a caller that waits for a close (a scene switch held for an interstitial) always gets one.
// The wrapper's six events are the facade's under the wrapper's names: a subscription through
// ManagerGoogle::OnInterstitialClosed is one on AdsInterop::OnInterstitialClosed, so nobody hears
// a close twice.
// Debug lines go to the log as "ManagerGoogle Ads\t<message>" when manager_google_debug is on.
//
//   ManagerGoogle::StaticAwake();               // start-up hook, after the first scene
//   if (!ManagerGoogle::ShowInterstitial(false, false)) { /* closed event next frame */ }
//   ManagerGoogle::TryShowRewardedVideoAd(on_done, on_failed, false, false);
//   ManagerGoogle::OnRewardedComplete += engine::Callback<void()>(this, &Tray::Rewarded);
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ads/interop/ad_events_listener.h"
#include "ads/interop/forwarded_event.h"
#include "engine/callback.h"
#include "engine/math/math.h"
#include "engine/objects/game_static.h"
#include "framework/ads_interop/ad_types.h"
#include "framework/ads_interop/ads_event.h"
#include "framework/ads_interop/ads_interop.h"
#include "framework/ads_interop/ads_wrapper.h"
#include "framework/services/safe_event.h"

namespace Kelvo::ADS {

class ManagerGoogle {
 public:
  using Action = engine::Callback<void()>;

  static constexpr const char* admob_disabled_prefs = "AdmobDisabled";

  // The facade's events (each add or remove goes to the facade's event of the same meaning).
  static constinit inline const ForwardedEvent<SafeEvent<void(bool)>> OnAdsEnabled{
      AdsInterop::OnAdsEnabled};
  static constinit inline const ForwardedEvent<AdsEvent<void()>> OnInterstitialShown{
      AdsInterop::OnInterstitialShown};
  static constinit inline const ForwardedEvent<AdsEvent<void()>> OnInterstitialClosed{
      AdsInterop::OnInterstitialClosed};
  static constinit inline const ForwardedEvent<AdsEvent<void()>> OnRewardedShown{
      AdsInterop::OnRewardedShown};
  static constinit inline const ForwardedEvent<AdsEvent<void()>> OnRewardedClosed{
      AdsInterop::OnRewardedClosed};
  static constinit inline const ForwardedEvent<AdsEvent<void()>> OnRewardedComplete{
      AdsInterop::OnRewardedCompleted};

  // Start-up hook: the wrapper's Init 0.5 s of real time later, again every 1 s until a manager
  // stands behind the facade.
  static void StaticAwake();
  static void Init();

  static bool IsAdmobEnabled();

  // The paced interstitial; false means nothing was shown and the facade's interstitial-closed
  // event comes on the next frame.
  static void ShowInterstitial();
  static bool ShowInterstitial(bool not_used_arg, bool force_show);
  static void ShowFullscreenBanner(bool not_used_arg, bool force_show);
  static bool IsInterDelayPassed();
  static void SetInterDelayDone();
  static void ResetLastInterstitialTime();
  static bool IsDisplayedInterstitial();

  static bool IsRewardedDelayPassed();
  static void ResetLastRewardedTime();
  static bool IsDisplayedRewardedVideo();
  static void ShowRewardedVideoAd(bool not_used_arg, bool ignore_delay);
  // True when a video is shown (or was already); `successful` runs at its completion, `fail` on
  // the frame after a close without completion.
  static bool TryShowRewardedVideoAd(Action successful, Action fail, bool not_used_arg,
                                     bool ignore_delay);
  // A rewarded video, else an interstitial (whose close runs `successful` once); no delay is
  // consulted. Neither available: `fail` at once and both closed events on the next frame.
  static bool ShowRewardedElseInterAd(Action successful, Action fail);

  // Set the settings' delays for the rest of the run; a delay out of 0 .. a day is refused with
  // an error line.
  static void SetInterstitialInterval(float seconds);
  static void UpdateRewardedTime(float seconds);
  static void SetConsent(bool consent);

  // Switch ads on or off through the facade's ads-enabled event (which stores the switch).
  static void SetAdsEnabled(bool enabled);
  static void EnableAdmob();
  static void DisableAdmob();

  static bool GetSrcReady(AdType type);
  static bool IsBannerReady();
  static bool IsNativeReady();
  static bool IsInterstitialReady();
  static bool IsRewardedReady();

  static bool GetBannerVisible();
  // The small banner's size in screen pixels; (0, 0) unless it is visible and ads are on.
  static engine::Vector2 GetBannerSizeInPX();
  static AdSize GetAdSize();
  static AdSize GetNativeSize();
  static AdPosition GetAdPos();
  static AdPosition GetNativePos();

  static void ShowSmallBanner(bool not_used_arg, AdPosition position);
  static void HideSmallBanner(bool not_used_arg);
  static void RefreshSmallBanner(AdPosition position, std::optional<AdSize> size);
  static void ShowNativeBanner(bool not_used_arg);
  static void HideNativeBanner(bool save_state);
  static void RefreshNativeBanner(AdPosition position, std::optional<AdSize> size);

  static void LogMessage(const std::string& message);

  // The minimum game time between interstitials / rewarded videos, read from the settings at
  // every use.
  static float interstitial_time();
  static float rewarded_time();

  // Facade callbacks.
  static void InterstitialClosed();
  static void RewardedComplete();
  static void RewardedClosed();
  static void RewardedFailDelayed();
  static void OnAdsEnalbedChanged(bool enabled);

  // Class initialisation: runs once per run, on the first use (every operation that reads the
  // switch, the facade's state or the lifecycles begins with it, so the wrapper hears the
  // facade's events before any scene component that asks it).
  static void EnsureInitialised();

  static inline engine::GameStatic<std::vector<Action>> on_rewarded_successful;
  static inline engine::GameStatic<std::vector<Action>> on_rewarded_fail;
  // `successful` of ShowRewardedElseInterAd's interstitial path: run at the next close.
  static inline engine::GameStatic<std::vector<Action>> on_interstitial_closed_once;
  static inline engine::GameStatic<double> last_interstitial_time = 0.0;
  static inline engine::GameStatic<double> last_rewarded_time = 0.0;
  static inline engine::GameStatic<bool> ads_enabled = true;
  // The first lifecycle of each kind made (the banners' placement registers it at its making).
  static inline engine::GameStatic<std::shared_ptr<IBannerLifecycle>> native_banner_lifecycle;
  static inline engine::GameStatic<std::shared_ptr<IBannerLifecycle>> small_banner_lifecycle;

 private:
  static inline engine::GameStatic<bool> initialised = false;
};

}  // namespace Kelvo::ADS
