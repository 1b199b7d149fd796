/*
 * Reads the account and placements from the settings, starts the SDK plug-in with them, and makes
 * agents that pass SDK ad events on to mediation listeners. ProcessParams has to run before an
 * agent can be made, because the factory methods take their placements from the stored settings.
 * Each agent creates its SDK ad anew on every load, subscribes to it and only then starts the
 * load. Interstitials and rewarded videos share one load, show and close path, and differ in the
 * ad they create and in the reward.
 */
#include "ads/adapters/inmobi/inmobi_provider.h"

#include "ads/adapters/adapter_params.h"
#include "ads/sdk/sdk_slot.h"
#include "engine/log.h"
#include "framework/services/coroutine_handler.h"

namespace Kelvo::ADS::Adapters {
namespace {

// Cuts blanks from both ends and keeps those inside. For " ab\n" the first kept index is 1 and the
// last is 2, so 2 - 1 + 1 = 2 characters remain, "ab". The early return is needed because a text
// of blanks only has no first index to cut from.
std::string Trimmed(std::string_view text) {
  constexpr std::string_view kBlank = " \t\r\n";
  const size_t first = text.find_first_not_of(kBlank);
  if (first == std::string_view::npos)
    return "";
  return std::string(text.substr(first, text.find_last_not_of(kBlank) - first + 1));
}

}  // namespace

std::optional<InMobiParams> InMobiParams::Read(std::string_view json_settings) {
  if (IsDemo(json_settings)) {
    if (!DemoAllowed())
      return std::nullopt;
    return InMobiParams{"4028cb8b2c3a0b45012c406824e800ba", "1467162141987", "1449234710847",
                        "1465237901291"};
  }
  const std::optional<nlohmann::json> record = ReadRecord(json_settings);
  if (!record)
    return std::nullopt;
  return InMobiParams{TextField(*record, "AccountID"), TextField(*record, "banner_PlacementID"),
                      TextField(*record, "inter_PlacementID"),
                      TextField(*record, "reward_PlacementID")};
}

// One placement is enough beside the account: an account with only an interstitial placement is
// valid, and the banner and rewarded factories then return null.
bool InMobiParams::IsValid() const {
  return !AccountID.empty() &&
         (!banner_PlacementID.empty() || !inter_PlacementID.empty() || !reward_PlacementID.empty());
}

std::string InMobiParams::GetNotEmptyParams() const {
  return NotEmptyParams({{"AccountID", &AccountID},
                         {"banner_PlacementID", &banner_PlacementID},
                         {"inter_PlacementID", &inter_PlacementID},
                         {"reward_PlacementID", &reward_PlacementID}});
}

InMobiProvider::InMobiAgent::InMobiAgent(std::string_view placement)
    : placementId_(Trimmed(placement)) {}

InMobiProvider::BannerAgent::BannerAgent(std::shared_ptr<Core::IBannerListener> listener,
                                         std::string_view placement)
    : BannerBaseAgent(std::move(listener)), InMobiAgent(placement) {}

void InMobiProvider::BannerAgent::LoadAd(bool position_changed, bool size_changed) {
  // The old banner goes first, since its disposal also clears the ready and loading flags; done
  // after the base step, it would wipe the state of the new load.
  DisposeAd();
  BannerBaseAgent::LoadAd(position_changed, size_changed);
  const std::optional<AdSize> size = listener->GetSize();
  if (!size) {
    AdReadyChanged(false, "SizeError");
    return;
  }
  bannerAd = Sdk::SdkSlot<InMobiSdk>::Get()->CreateBanner(placementId(), size->w, size->h,
                                                          ConvertPosition(listener->GetPosition()));
  if (!bannerAd)
    return;
  // Subscribed before LoadAd, so that a result raised during that call is still heard.
  banner_events_.Add(bannerAd->OnAdLoadSucceeded, [this] { AdReadyChanged(true, ""); });
  banner_events_.Add(bannerAd->OnAdLoadFailed,
                     [this](const std::string& error) { AdReadyChanged(false, error); });
  banner_events_.Add(bannerAd->OnUserLeftApplication, [this] { AdClicked(); });
  bannerAd->LoadAd();
  // Hidden straight after the load starts, so the banner stays off the screen until ShowAd asks
  // for it.
  bannerAd->HideAd();
}

void InMobiProvider::BannerAgent::ShowAd() {
  if (bannerAd)
    bannerAd->ShowAd();
}

void InMobiProvider::BannerAgent::HideAd() {
  if (bannerAd)
    bannerAd->HideAd();
}

void InMobiProvider::BannerAgent::DisposeAd() {
  if (!bannerAd)
    return;
  // Unsubscribed before the destroy call, so nothing the dying banner raises can reach the
  // listener or change the flags cleared below.
  banner_events_.RemoveAll();
  bannerAd->DestroyAd();
  // A destroyed banner is shown and hidden no more.
  bannerAd.reset();
  // IsAdReady answers from this flag alone, so it has to fall together with the banner.
  ad_ready = false;
  ad_loading = false;
}

InMobiProvider::FullSCreenAgent::FullSCreenAgent(
    std::shared_ptr<Core::IInterstitialListener> listener, std::string_view placement)
    : InterstitialBaseAgent(std::move(listener)), InMobiAgent(placement) {}

std::shared_ptr<InMobiFullScreenAd> InMobiProvider::FullSCreenAgent::MakeAd() {
  return Sdk::SdkSlot<InMobiSdk>::Get()->CreateInterstitial(placementId());
}

// MakeAd is virtual, so this one method loads an interstitial or, in the rewarded agent, a
// rewarded video. The subscriptions are dropped before the ad is replaced, which keeps a late
// event of the old ad from being taken for one of the new.
void InMobiProvider::FullSCreenAgent::LoadAd(bool, bool) {
  ad_events_.RemoveAll();
  ad = MakeAd();
  if (!ad)
    return;
  ad_events_.Add(ad->OnAdLoadSucceeded, [this] { AdReadyChanged(true, ""); });
  ad_events_.Add(ad->OnAdLoadFailed,
                 [this](const std::string& error) { AdReadyChanged(false, error); });
  ad_events_.Add(ad->OnAdDismissed, [this] { AdClosed(); });
  ad_events_.Add(ad->OnUserLeftApplication, [this] { AdClicked(); });
  ad_events_.Add(ad->OnAdReceived,
                 [] { engine::Log::Info("InMobi :: HandleAdReceived event received"); });
  // A failed display ends the showing just as a dismissal does, so the listener gets its OnClosed
  // and is not left waiting for one.
  ad_events_.Add(ad->OnAdDisplayFailed, [this] {
    engine::Log::Info("InMobi :: HandleAdDisplayFailed event received");
    AdClosed();
  });
  ad_events_.Add(ad->OnAdWillDisplay, [this] { AdShown(); });
  // Does nothing for an interstitial; the rewarded agent overrides the call to report the
  // completion.
  ad_events_.Add(ad->OnAdRewardActionCompleted, [this] { RewardActionCompleted(); });
  ad->LoadAd();
}

bool InMobiProvider::FullSCreenAgent::IsAdReady() {
  return ad && ad->isReady();
}

void InMobiProvider::FullSCreenAgent::ShowAd() {
  if (!IsAdReady())
    return;
  // Set before Show, because a close or display failure raised inside Show would otherwise find
  // the flag false and be ignored.
  is_showing = true;
  ad->Show();
}

void InMobiProvider::FullSCreenAgent::AdClosed() {
  // The exchange reads and clears the flag in one atomic step, so one showing gives at most one
  // OnClosed. If a display failure is followed by a dismissal, the first finds true and reports,
  // and the second finds false and returns.
  if (!is_showing.exchange(false))
    return;
  ad_ready = false;
  interstitial_listener().OnClosed();
}

InMobiProvider::RewardedAgent::RewardedAgent(std::shared_ptr<Core::IRewardedListener> listener,
                                             std::string_view placement)
    : FullSCreenAgent(std::move(listener), placement) {}

std::shared_ptr<InMobiFullScreenAd> InMobiProvider::RewardedAgent::MakeAd() {
  return Sdk::SdkSlot<InMobiSdk>::Get()->CreateRewardedVideo(placementId());
}

void InMobiProvider::RewardedAgent::AdCompleted() {
  // Made with a rewarded listener, so the one field holds one.
  static_cast<Core::IRewardedListener&>(interstitial_listener()).OnCompleted();
}

// A middle position keeps its side and drops to the bottom, so Middle_Left becomes BottomLeft. A
// position without a case of its own becomes BottomCenter.
InMobiAdPosition InMobiProvider::ConvertPosition(AdPosition position) {
  switch (position) {
    case AdPosition::Top_Centered:
      return InMobiAdPosition::TopCenter;
    case AdPosition::Top_Left:
      return InMobiAdPosition::TopLeft;
    case AdPosition::Top_Right:
      return InMobiAdPosition::TopRight;
    case AdPosition::Bottom_Left:
    case AdPosition::Middle_Left:
      return InMobiAdPosition::BottomLeft;
    case AdPosition::Bottom_Right:
    case AdPosition::Middle_Right:
      return InMobiAdPosition::BottomRight;
    default:
      return InMobiAdPosition::BottomCenter;
  }
}

std::shared_ptr<Core::IAdProvider> InMobiProvider::Create() {
  if (instance)
    return nullptr;
  instance = std::make_shared<InMobiProvider>();
  return instance;
}

void InMobiProvider::ProcessParams(const std::string& json_settings) {
  LogMessage("processing JSON params", false);
  // Stored even when the check below fails; the factories therefore test for the single placement
  // they need and not only for settings.
  settings = InMobiParams::Read(json_settings);
  LogMessage("processing params " + (settings ? settings->GetNotEmptyParams() : "[]"), false);
  if (!settings || !settings->IsValid()) {
    OnInitialized(false, "init failure, not all params received");
    return;
  }
  inmobiPlugin = Sdk::SdkSlot<InMobiSdk>::Get()->CreatePlugin(settings->AccountID, consent);
  if (inmobiPlugin && DEBUG_MODE)
    inmobiPlugin->SetLogLevel("Debug");
  // The delayed call holds the provider weakly: a waiting timer does not keep it alive, and if the
  // provider is gone by then nothing is reported. The timer, not an event of the plug-in, ends the
  // start.
  const std::weak_ptr<AdProviderBase> weak = weak_from_this();
  DelayedCallHandler::DelayedCall(engine::Callback<void()>::FromLambda([weak] {
                                    if (const auto self = weak.lock())
                                      self->OnInitializedDone();
                                  }),
                                  5.0, true);
}

// Before the plug-in exists there is nothing to update; ProcessParams hands over the consent held
// at that moment when it creates the plug-in.
void InMobiProvider::UpdateConsent() {
  if (inmobiPlugin)
    inmobiPlugin->SetConsent(consent);
}

// A type whose placement is missing has no agent: the setters answer false rather than fail.
std::shared_ptr<InMobiProvider::BannerAgent> InMobiProvider::MakeBanner(
    std::shared_ptr<Core::IBannerListener> listener) {
  // Tested after trimming, as the agent stores it, so a placement of blanks counts as missing and
  // no agent gets an empty id.
  if (!settings || Trimmed(settings->banner_PlacementID).empty())
    return nullptr;
  return std::make_shared<BannerAgent>(std::move(listener), settings->banner_PlacementID);
}

std::shared_ptr<InMobiProvider::InterstitialAgent> InMobiProvider::MakeInterstitial(
    std::shared_ptr<Core::IInterstitialListener> listener) {
  if (!settings || Trimmed(settings->inter_PlacementID).empty())
    return nullptr;
  return std::make_shared<InterstitialAgent>(std::move(listener), settings->inter_PlacementID);
}

std::shared_ptr<InMobiProvider::RewardedAgent> InMobiProvider::MakeRewarded(
    std::shared_ptr<Core::IRewardedListener> listener) {
  if (!settings || Trimmed(settings->reward_PlacementID).empty())
    return nullptr;
  return std::make_shared<RewardedAgent>(std::move(listener), settings->reward_PlacementID);
}

}  // namespace Kelvo::ADS::Adapters
