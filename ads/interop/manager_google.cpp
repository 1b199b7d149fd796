/*
 * Decides whether an ad request reaches the facade, and turns the facade's events back into pacing
 * times and caller callbacks. A request checks that no ad of its kind is up, then the switch and
 * the delay where they apply, and a refusal posts a closed event instead. Callbacks wait in shared
 * lists that the completed and closed handlers empty. EnsureInitialised has to run before that
 * state is used, since it loads the switch and subscribes the handlers. Banner calls pass straight
 * to the registered lifecycle.
 */
#include "ads/interop/manager_google.h"

#include <sstream>

#include "engine/io/preferences.h"
#include "engine/log.h"
#include "engine/platform.h"
#include "engine/time/time.h"
#include "framework/ads_interop/ad_utils.h"
#include "framework/ads_interop/ads_interop.h"
#include "framework/ads_interop/ads_wrapper.h"
#include "framework/services/coroutine_handler.h"
#include "framework/services/next_frame_call.h"
#include "framework/settings/kelvo_settings.h"
#include "framework/startup/awake_static.h"

namespace Kelvo::ADS {
namespace {

// The wrapper as the framework reaches it (the scene loader's transitions and banner overrides).
class WrapperForFramework final : public IAdsWrapper {
 public:
  // Passes force_show as false, so the framework's own interstitials obey the switch and the
  // pacing.
  bool ShowInterstitial() override { return ManagerGoogle::ShowInterstitial(false, false); }
  // The pointer is borrowed from the shared owner and is null until a lifecycle is registered.
  IBannerLifecycle* small_banner_lifecycle() override {
    return ManagerGoogle::small_banner_lifecycle.get();
  }
  IBannerLifecycle* native_banner_lifecycle() override {
    return ManagerGoogle::native_banner_lifecycle.get();
  }
};

double Now() {
  return engine::Time::time();
}

// A time as the log shows it: "10", "10.5".
std::string Decimal(double seconds) {
  std::ostringstream out;
  out << seconds;
  return out.str();
}

// A pacing delay as the settings allow it; one out of range (a negative, NaN, more than a day) is
// refused with an error line, and the delay stays.
void SetDelay(float& delay, float seconds, const char* operation) {
  // Written as a negated range test because every comparison with NaN is false, so NaN lands in
  // the refusal; `seconds < 0 || seconds > longest` would let it through.
  if (!(seconds >= 0 && seconds <= KelvoSettingsData::longest_ad_delay)) {
    engine::Log::Error("ManagerGoogle: " + std::string(operation) + "(" + Decimal(seconds) +
                       ") is refused: a delay runs from 0 to " +
                       Decimal(KelvoSettingsData::longest_ad_delay) + " seconds; it stays " +
                       Decimal(delay));
    return;
  }
  delay = seconds;
}

const char* TrueFalse(bool flag) {
  return flag ? "True" : "False";
}

// Posted rather than raised here, so the request that failed has returned to its caller before the
// closed event arrives.
void PostInterstitialClosed() {
  NextFrameCall::Add(ManagerGoogle::Action(&AdsInterop::InterstitialClosed));
}

void PostRewardedClosed() {
  NextFrameCall::Add(ManagerGoogle::Action(&AdsInterop::RewardedClosed));
}

// Calls each callback of `pending` once; the list is emptied first, so a callback that asks for
// another video adds to a fresh list.
void RunAndClear(engine::GameStatic<std::vector<ManagerGoogle::Action>>& pending) {
  std::vector<ManagerGoogle::Action> calls;
  calls.swap(pending);
  for (ManagerGoogle::Action& call : calls) {
    if (call)
      call();
  }
}

// Empty callbacks are skipped, so the two lists can differ in length and their entries must not be
// paired by index.
void AddPending(ManagerGoogle::Action successful, ManagerGoogle::Action fail) {
  if (successful)
    ManagerGoogle::on_rewarded_successful.push_back(std::move(successful));
  if (fail)
    ManagerGoogle::on_rewarded_fail.push_back(std::move(fail));
}

IBannerLifecycle* Small() {
  return ManagerGoogle::small_banner_lifecycle.get();
}

IBannerLifecycle* Native() {
  return ManagerGoogle::native_banner_lifecycle.get();
}

}  // namespace

void ManagerGoogle::EnsureInitialised() {
  if (initialised)
    return;
  // Set before the work below, so a call that comes back here during it returns at once instead of
  // subscribing twice.
  initialised = true;
  last_interstitial_time = 0.0;
  last_rewarded_time = 0.0;
  ads_enabled = true;
  // The preference stores "disabled": 0 or a missing entry means ads are on, and any other value
  // means off. On other platforms it is not read and ads start on.
  if (engine::Application::isEditor() || engine::Application::isMobilePlatform())
    ads_enabled = engine::Preferences::Current().GetInt(admob_disabled_prefs, 0) == 0;
  AdsInterop::OnInterstitialClosed += Action(&ManagerGoogle::InterstitialClosed);
  AdsInterop::OnRewardedClosed += Action(&ManagerGoogle::RewardedClosed);
  AdsInterop::OnRewardedCompleted += Action(&ManagerGoogle::RewardedComplete);
  AdsInterop::OnAdsEnabled += engine::Callback<void(bool)>(&ManagerGoogle::OnAdsEnalbedChanged);
  AdEventsListener::StaticAwake();
  // Published last, when the switch is loaded and the handlers are subscribed.
  AdsServices::wrapper = std::make_shared<WrapperForFramework>();
}

void ManagerGoogle::StaticAwake() {
  EnsureInitialised();
  AwakeStatic::Done(typeid(ManagerGoogle));
  DelayedCallHandler::DelayedCall(Action(&ManagerGoogle::Init), 0.5, true);
}

// Polls for the manager: each call that finds none schedules the next one a second later, with no
// limit on tries. Once a manager is found it gets the current switch and the chain ends.
void ManagerGoogle::Init() {
  EnsureInitialised();
  if (AdsInterop::manager) {
    LogMessage("Initializing");
    AdsInterop::InitialiseAds(ads_enabled);
    return;
  }
  DelayedCallHandler::DelayedCall(Action(&ManagerGoogle::Init), 1.0, true);
}

bool ManagerGoogle::IsAdmobEnabled() {
  EnsureInitialised();
  return ads_enabled;
}

float ManagerGoogle::interstitial_time() {
  return KelvoSettings::settings().ads_interstitial_delay;
}

float ManagerGoogle::rewarded_time() {
  return KelvoSettings::settings().ads_rewarded_vidoe_delay;
}

void ManagerGoogle::ShowInterstitial() {
  ShowInterstitial(false, false);
}

// `force_show` skips the delay but not the ads switch. True is also returned when an interstitial
// is already up; nothing is posted then, because that ad's own close is still to come.
bool ManagerGoogle::ShowInterstitial(bool /*not_used_arg*/, bool force_show) {
  EnsureInitialised();
  if (ads_enabled) {
    if (AdsInterop::interstitial_shown) {
      engine::Log::Error("Interstitial ad already displayed");
      return true;
    }
    if (force_show || IsInterDelayPassed()) {
      LogMessage("Try Show interstitial");
      if (AdsInterop::ShowInterstitialAd())
        return true;
      LogMessage("Interstitial No Fill");
    } else {
      LogMessage("It not time to show interstitial, now=" + Decimal(Now()) +
                 " last=" + Decimal(last_interstitial_time));
    }
  }
  // Reached when ads are off, when the delay has not passed and when the facade had nothing to
  // show, so all three look the same to the caller.
  PostInterstitialClosed();
  return false;
}

void ManagerGoogle::ShowFullscreenBanner(bool /*not_used_arg*/, bool force_show) {
  ShowInterstitial(false, force_show);
}

// The bound is inclusive: with a delay of 60 and a last time of 100, 159 is too early and 160
// passes. The last time starts at 0, so the first interstitial also waits until game time 60.
bool ManagerGoogle::IsInterDelayPassed() {
  return interstitial_time() <= Now() - last_interstitial_time;
}

// Puts the last time one whole delay before zero: with a delay of 60 it becomes -60, and at time 0
// the difference is already 60. The delay is read now, so raising it to 90 afterwards would block
// again until time 30.
void ManagerGoogle::SetInterDelayDone() {
  last_interstitial_time = -static_cast<double>(interstitial_time());
  LogMessage("Clear delay for next show Interstitial");
}

void ManagerGoogle::ResetLastInterstitialTime() {
  last_interstitial_time = Now();
  LogMessage("Set delay for next show Interstitial");
}

bool ManagerGoogle::IsDisplayedInterstitial() {
  return AdsInterop::interstitial_shown;
}

// Rewarded videos have their own last time, so an interstitial's close does not hold them back.
bool ManagerGoogle::IsRewardedDelayPassed() {
  return rewarded_time() <= Now() - last_rewarded_time;
}

void ManagerGoogle::ResetLastRewardedTime() {
  last_rewarded_time = Now();
  LogMessage("Set delay for next show Rewarded");
}

bool ManagerGoogle::IsDisplayedRewardedVideo() {
  return AdsInterop::rewarded_shown;
}

// The ads switch is not consulted, so a rewarded video can be shown with ads off. If one is
// already up the call returns without posting, since that video's close will follow.
void ManagerGoogle::ShowRewardedVideoAd(bool /*not_used_arg*/, bool ignore_delay) {
  EnsureInitialised();
  if (AdsInterop::rewarded_shown) {
    engine::Log::Error("Rewarded video ad already displayed");
    return;
  }
  if (ignore_delay || IsRewardedDelayPassed()) {
    LogMessage("Try Show Rewarded");
    if (AdsInterop::ShowRewarded())
      return;
  }
  // Also reached when the delay has not passed, so this log line does not prove that the facade
  // was asked.
  LogMessage("Rewarded No Fill");
  PostRewardedClosed();
}

// When a video is already up, the callbacks join those waiting for it, and several callers can
// share one video. A false return keeps neither callback and calls neither, so the caller must act
// on the result itself.
bool ManagerGoogle::TryShowRewardedVideoAd(Action successful, Action fail, bool /*not_used_arg*/,
                                           bool ignore_delay) {
  EnsureInitialised();
  if (AdsInterop::rewarded_shown) {
    LogMessage("Rewarded video ad already displayed, subscribed to current shown.");
    AddPending(std::move(successful), std::move(fail));
    return true;
  }
  if (ignore_delay || IsRewardedDelayPassed()) {
    LogMessage("Try Show Rewarded");
    if (AdsInterop::ShowRewarded()) {
      // Added only after the facade accepted the request, so a refused one leaves nothing in the
      // lists for a later video to run.
      AddPending(std::move(successful), std::move(fail));
      return true;
    }
  }
  LogMessage("Rewarded No Fill");
  PostRewardedClosed();
  return false;
}

// Tries in order: join a rewarded video that is up, join an interstitial that is up, show a
// rewarded video, show an interstitial. On the interstitial paths `successful` waits for the close
// and `fail` is dropped, because an interstitial has no completion to miss.
bool ManagerGoogle::ShowRewardedElseInterAd(Action successful, Action fail) {
  EnsureInitialised();
  if (AdsInterop::rewarded_shown) {
    LogMessage("Rewarded video ad already displayed, subscribed to current shown.");
    AddPending(std::move(successful), std::move(fail));
    return true;
  }
  if (AdsInterop::interstitial_shown) {
    LogMessage("Interstitial ad already displayed, subscribed to current shown.");
    if (successful)
      on_interstitial_closed_once.push_back(std::move(successful));
    return true;
  }
  LogMessage("Try Show Rewarded");
  if (AdsInterop::ShowRewarded()) {
    AddPending(std::move(successful), std::move(fail));
    return true;
  }
  // The switch guards only the interstitial fallback; the rewarded attempt above is made even with
  // ads off.
  if (ads_enabled) {
    LogMessage("Rewarded No Fill & Try Show interstitial");
    if (AdsInterop::ShowInterstitialAd()) {
      if (successful)
        on_interstitial_closed_once.push_back(std::move(successful));
      return true;
    }
  }
  LogMessage("Rewarded & interstitial No Fill");
  PostRewardedClosed();
  PostInterstitialClosed();
  // Runs inside this call, before the two posted closed events, so the caller's `fail` must cope
  // with being called before the function returns.
  if (fail)
    fail();
  return false;
}

// Writes into the live settings that interstitial_time() reads, so the next pacing check already
// uses the new delay.
void ManagerGoogle::SetInterstitialInterval(float seconds) {
  SetDelay(KelvoSettings::settings().ads_interstitial_delay, seconds, "SetInterstitialInterval");
}

void ManagerGoogle::UpdateRewardedTime(float seconds) {
  SetDelay(KelvoSettings::settings().ads_rewarded_vidoe_delay, seconds, "UpdateRewardedTime");
}

void ManagerGoogle::SetConsent(bool consent) {
  EnsureInitialised();
  LogMessage(std::string("Consent changed to ") + TrueFalse(consent));
  AdsInterop::SetConsent(consent);
}

// The facade's ads-enabled event carries the new switch to every subscriber, this wrapper (which
// stores it) among them.
void ManagerGoogle::SetAdsEnabled(bool enabled) {
  // The subscription has to exist before the event is raised, or the change would reach neither
  // ads_enabled nor the preference.
  EnsureInitialised();
  AdsInterop::EnableAds(enabled);
}

void ManagerGoogle::EnableAdmob() {
  SetAdsEnabled(true);
}

void ManagerGoogle::DisableAdmob() {
  SetAdsEnabled(false);
}

// A registered manager is asked directly and the stored flags are then ignored; they answer only
// while there is none.
bool ManagerGoogle::GetSrcReady(AdType type) {
  EnsureInitialised();
  if (AdsInterop::manager)
    return AdsInterop::manager->IsAdLoaded(type);
  return AdEventsListener::GetSrcReady(type);
}

bool ManagerGoogle::IsBannerReady() {
  return GetSrcReady(AdType::Small);
}

bool ManagerGoogle::IsNativeReady() {
  return GetSrcReady(AdType::Native);
}

bool ManagerGoogle::IsInterstitialReady() {
  return GetSrcReady(AdType::Interstitial);
}

bool ManagerGoogle::IsRewardedReady() {
  return GetSrcReady(AdType::Rewarded);
}

bool ManagerGoogle::GetBannerVisible() {
  EnsureInitialised();
  const IBannerLifecycle* small = Small();
  return small && small->IsVisible();
}

// GetBannerVisible is true only with a lifecycle present, so Small() needs no null check after it.
// The editor takes the size from AdUtils for the current screen, while other platforms convert the
// ad size to pixels.
engine::Vector2 ManagerGoogle::GetBannerSizeInPX() {
  if (!GetBannerVisible() || !IsAdmobEnabled())
    return {};
  const AdSize size = Small()->GetSize();
  if (engine::Application::isEditor())
    return AdUtils::GetAdSizeForCurrentScreen(size);
  return size.ConvertToPixels();
}

// Without a lifecycle this gives 320x50, so the result does not tell whether a banner exists;
// GetAdPos and the native getters fall back in the same way.
AdSize ManagerGoogle::GetAdSize() {
  EnsureInitialised();
  const IBannerLifecycle* small = Small();
  return small ? small->GetSize() : AdSize::Standard_banner_320x50;
}

AdSize ManagerGoogle::GetNativeSize() {
  EnsureInitialised();
  const IBannerLifecycle* native = Native();
  return native ? native->GetSize() : AdSize::Standard_banner_320x50;
}

AdPosition ManagerGoogle::GetAdPos() {
  EnsureInitialised();
  const IBannerLifecycle* small = Small();
  return small ? small->GetPosition() : AdPosition::Bottom_Centered;
}

AdPosition ManagerGoogle::GetNativePos() {
  EnsureInitialised();
  const IBannerLifecycle* native = Native();
  return native ? native->GetPosition() : AdPosition::Bottom_Centered;
}

void ManagerGoogle::ShowSmallBanner(bool /*not_used_arg*/, AdPosition position) {
  EnsureInitialised();
  IBannerLifecycle* small = Small();
  if (!small) {
    LogMessage("Small Banner Lifecycle not found");
    return;
  }
  LogMessage("Show banner");
  // The position is handed over before Show, so the banner is not first asked to appear at its old
  // place.
  small->Refresh(position, std::nullopt);
  small->Show();
}

void ManagerGoogle::HideSmallBanner(bool /*not_used_arg*/) {
  EnsureInitialised();
  IBannerLifecycle* small = Small();
  if (!small) {
    LogMessage("Small Banner Lifecycle not found");
    return;
  }
  LogMessage("Hide banner");
  small->Hide();
}

void ManagerGoogle::RefreshSmallBanner(AdPosition position, std::optional<AdSize> size) {
  EnsureInitialised();
  if (IBannerLifecycle* small = Small())
    small->Refresh(position, size);
  else
    LogMessage("Small Banner Lifecycle not found");
}

// Takes no position, unlike ShowSmallBanner; a caller that wants to move the native banner calls
// RefreshNativeBanner.
void ManagerGoogle::ShowNativeBanner(bool /*not_used_arg*/) {
  EnsureInitialised();
  IBannerLifecycle* native = Native();
  if (!native) {
    LogMessage("Native Banner Lifecycle not found");
    return;
  }
  LogMessage("Show native");
  native->Show();
}

// `save_state` has no effect: the banner is hidden the same way for both values.
void ManagerGoogle::HideNativeBanner(bool /*save_state*/) {
  EnsureInitialised();
  IBannerLifecycle* native = Native();
  if (!native) {
    LogMessage("Native Banner Lifecycle not found");
    return;
  }
  LogMessage("Hide native");
  native->Hide();
}

void ManagerGoogle::RefreshNativeBanner(AdPosition position, std::optional<AdSize> size) {
  EnsureInitialised();
  if (IBannerLifecycle* native = Native())
    native->Refresh(position, size);
  else
    LogMessage("Native Banner Lifecycle not found");
}

// The setting is tested here and not by the callers, so the message text is built even when debug
// lines are off.
void ManagerGoogle::LogMessage(const std::string& message) {
  if (KelvoSettings::settings().manager_google_debug)
    engine::Log::Info("ManagerGoogle Ads\t" + message);
}

void ManagerGoogle::InterstitialClosed() {
  LogMessage("InterstitialClosed");
  // Only a close that followed a real show moves the pacing: the facade clears its flag after
  // its subscribers ran, and a close posted after a failed request finds it cleared.
  if (AdsInterop::interstitial_shown)
    ResetLastInterstitialTime();
  // Runs on every close, including one posted after a failed request, and not only when the pacing
  // moved.
  RunAndClear(on_interstitial_closed_once);
}

// Clearing the fail list here is what keeps the close that follows a completed video from
// reporting a failure.
void ManagerGoogle::RewardedComplete() {
  LogMessage("RewardedVideoComplete");
  RunAndClear(on_rewarded_successful);
  on_rewarded_fail.clear();
}

// A video that was really shown restarts both delays, so an interstitial does not come right after
// it. The failure step waits for the next frame, so a completion that arrives after the close but
// before that frame still counts as success.
void ManagerGoogle::RewardedClosed() {
  LogMessage("RewardedVideoClosed");
  if (AdsInterop::rewarded_shown) {
    ResetLastInterstitialTime();
    ResetLastRewardedTime();
  }
  NextFrameCall::Add(Action(&ManagerGoogle::RewardedFailDelayed));
}

// After a completion both lists are already empty and this does nothing. Otherwise it runs the
// failures and drops the success callbacks, so a later video cannot reward an abandoned one.
void ManagerGoogle::RewardedFailDelayed() {
  RunAndClear(on_rewarded_fail);
  on_rewarded_successful.clear();
}

// Runs from the facade's event, so a switch made directly on the facade is stored as well. The
// preference is the inverse of the flag: enabled writes 0, disabled writes 1, matching the test in
// EnsureInitialised.
void ManagerGoogle::OnAdsEnalbedChanged(bool enabled) {
  LogMessage(std::string("Ads enable changed to ") + TrueFalse(enabled));
  ads_enabled = enabled;
  engine::Preferences::Current().SetInt(admob_disabled_prefs, enabled ? 0 : 1);
  NextFrameCall::SavePrefs();
}

}  // namespace Kelvo::ADS
