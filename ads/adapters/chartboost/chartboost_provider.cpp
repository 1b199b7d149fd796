/*
 * Connects the mediation core to the Chartboost SDK for interstitials and rewarded videos.
 * ProcessParams reads the keys and starts the SDK, and the didInitialize event leads to
 * Initialized, which passes the result on through OnInitialized. The agents send their load and
 * show calls straight to the SDK, while the answers come back to the provider's handlers, which
 * pass them to the agent held in interstitial or rewarded. The two sides share is_showing: ShowAd
 * sets it, ShouldDisplay reads it to answer the SDK, and AdClosed clears it.
 */
#include "ads/adapters/chartboost/chartboost_provider.h"

#include "ads/adapters/adapter_params.h"
#include "ads/sdk/sdk_slot.h"
#include "framework/settings/kelvo_settings.h"

namespace Kelvo::ADS::Adapters {

std::string ToString(CBImpressionError error) {
  switch (error) {
    case CBImpressionError::Internal:
      return "Internal";
    case CBImpressionError::InternetUnavailable:
      return "InternetUnavailable";
    case CBImpressionError::NoAdFound:
      return "NoAdFound";
    case CBImpressionError::ErrorDisplayingView:
      return "ErrorDisplayingView";
  }
  // The switch has no default, so a code outside the enum ends up here: a value of 5 becomes "5".
  return std::to_string(static_cast<int>(error));
}

std::optional<ChartboostParams> ChartboostParams::Read(std::string_view json_settings) {
  if (IsDemo(json_settings)) {
    if (!DemoAllowed())
      return std::nullopt;
    // The demonstration app's signature is a setting, never written in the program.
    return ChartboostParams{"03a8d6a079e831407438c45e",
                            KelvoSettings::settings().demo_chartboost_signature};
  }
  const std::optional<nlohmann::json> record = ReadRecord(json_settings);
  if (!record)
    return std::nullopt;
  return ChartboostParams{TextField(*record, "AppID"), TextField(*record, "AppSignature")};
}

ChartboostProvider::FullscreenAgent::FullscreenAgent(
    std::shared_ptr<Core::IInterstitialListener> listener, std::string location)
    : InterstitialBaseAgent(std::move(listener)), location(std::move(location)) {}

// The two flags are ignored, as a full-screen ad has no position or size to change. CacheAd only
// starts the load; readiness is told later, by the didCache events.
void ChartboostProvider::FullscreenAgent::LoadAd(bool, bool) {
  if (IsAdReady())
    AdReadyChanged(true, "");
  else
    CacheAd();
}

void ChartboostProvider::FullscreenAgent::AdClosed() {
  // The exchange reads and clears the flag in one step, so of two closes for one showing only the
  // first gets through. After ErrorDisplayingView has closed the ad, a later didDismiss finds
  // false and stops here.
  if (!is_showing.exchange(false))
    return;
  InterstitialBaseAgent::AdClosed();
}

bool ChartboostProvider::InterstitialAgent::IsAdReady() {
  return Sdk::SdkSlot<ChartboostSdk>::Get()->hasInterstitial(location);
}

void ChartboostProvider::InterstitialAgent::ShowAd() {
  // Set before the show call, because the SDK may put its shouldDisplayInterstitial question from
  // within it, and ShouldDisplay refuses while the flag is false. With no ad ready the flag
  // becomes false and the question is answered with no.
  is_showing = IsAdReady();
  Sdk::SdkSlot<ChartboostSdk>::Get()->showInterstitial(location);
}

void ChartboostProvider::InterstitialAgent::CacheAd() {
  Sdk::SdkSlot<ChartboostSdk>::Get()->cacheInterstitial(location);
}

ChartboostProvider::RewardedAgent::RewardedAgent(std::shared_ptr<Core::IRewardedListener> listener,
                                                 std::string location)
    : FullscreenAgent(std::move(listener), std::move(location)) {}

bool ChartboostProvider::RewardedAgent::IsAdReady() {
  return Sdk::SdkSlot<ChartboostSdk>::Get()->hasRewardedVideo(location);
}

void ChartboostProvider::RewardedAgent::ShowAd() {
  // The same order as for the interstitial: the flag must stand before shouldDisplayRewardedVideo
  // can be asked.
  is_showing = IsAdReady();
  Sdk::SdkSlot<ChartboostSdk>::Get()->showRewardedVideo(location);
}

void ChartboostProvider::RewardedAgent::CacheAd() {
  Sdk::SdkSlot<ChartboostSdk>::Get()->cacheRewardedVideo(location);
}

void ChartboostProvider::RewardedAgent::AdCompleted() {
  // Made with a rewarded listener, so the one field holds one.
  static_cast<Core::IRewardedListener&>(interstitial_listener()).OnCompleted();
}

// The SDK found here is kept in sdk_, so the destructor clears its handlers on the same object
// even if the slot holds another by then. The location that events carry serves only the log, as
// both agents use the provider's one location.
ChartboostProvider::ChartboostProvider() : sdk_(Sdk::SdkSlot<ChartboostSdk>::Get()) {
  using Text = const std::string&;
  ChartboostSdk& sdk = *sdk_;
  sdk_events_.Add(sdk.didInitialize, [this](bool status) { Initialized(status); });
  sdk_events_.Add(sdk.didCacheInterstitial,
                  [this](Text) { AdReadyChanged(interstitial, true, ""); });
  sdk_events_.Add(sdk.didCacheRewardedVideo, [this](Text) { AdReadyChanged(rewarded, true, ""); });
  sdk_events_.Add(sdk.didFailToLoadInterstitial, [this](Text where, CBImpressionError error) {
    LogMessage("didFailToLoadInterstitial: " + Adapters::ToString(error) + " at location " + where,
               true);
    FailedToLoad(interstitial, error);
  });
  sdk_events_.Add(sdk.didFailToLoadRewardedVideo,
                  [this](Text, CBImpressionError error) { FailedToLoad(rewarded, error); });
  sdk_events_.Add(sdk.didDismissInterstitial, [this](Text) { AdClosed(interstitial); });
  sdk_events_.Add(sdk.didDismissRewardedVideo, [this](Text) { AdClosed(rewarded); });
  sdk_events_.Add(sdk.didClickInterstitial, [this](Text) {
    // The event can come before an agent has been made, so the pointer is tested first.
    if (interstitial)
      interstitial->AdClicked();
  });
  sdk_events_.Add(sdk.didClickRewardedVideo, [this](Text) {
    if (rewarded)
      rewarded->AdClicked();
  });
  sdk_events_.Add(sdk.didCompleteRewardedVideo, [this](Text, int) {
    if (rewarded)
      rewarded->AdCompleted();
  });
  sdk_events_.Add(sdk.didFailToRecordClick, [this](Text where, CBImpressionError error) {
    LogMessage("didFailToRecordClick: " + Adapters::ToString(error) + " at location: " + where,
               true);
  });
  sdk_events_.Add(sdk.willDisplayVideo,
                  [this](Text where) { LogMessage("willDisplayVideo: " + where, false); });
  // These two are set on the SDK directly and are not entered in sdk_events_, so the destructor
  // has to take them off by hand.
  sdk.shouldDisplayInterstitial.Set([this](Text) { return ShouldDisplay(interstitial); });
  sdk.shouldDisplayRewardedVideo.Set([this](Text) { return ShouldDisplay(rewarded); });
}

ChartboostProvider::~ChartboostProvider() {
  // Both handlers hold a bare pointer to this provider; left in place, the SDK's next question
  // would call into a destroyed object.
  sdk_->shouldDisplayInterstitial.Set(nullptr);
  sdk_->shouldDisplayRewardedVideo.Set(nullptr);
}

std::shared_ptr<Core::IAdProvider> ChartboostProvider::Create() {
  // A second call gets nullptr, not the existing provider.
  if (instance)
    return nullptr;
  instance = std::make_shared<ChartboostProvider>();
  return instance;
}

void ChartboostProvider::ProcessParams(const std::string& json_settings) {
  LogMessage("processing JSON params", false);
  const std::optional<ChartboostParams> params = ChartboostParams::Read(json_settings);
  // Without both texts the SDK is not started, so no didInitialize would follow; the failure is
  // reported here at once.
  if (!params || !params->IsValid()) {
    OnInitialized(false, "not all params received");
    return;
  }
  LogMessage("initializing with " + params->GetNotEmptyParams(), false);
  sdk_->CreateWithAppId(params->AppID, params->AppSignature);
}

void ChartboostProvider::Initialized(bool status) {
  // Stored before OnInitialized, so that a consent update made from there already reaches the SDK.
  // After a failed start it is false and UpdateConsent does nothing.
  initialized = status;
  LogMessage(std::string("didInitialize: ") + (status ? "True" : "False"), false);
  SetUpSDKSettings();
  // A start the SDK says failed is a failure: the core then leaves this network out.
  OnInitialized(status, status ? "" : "the SDK did not start");
}

void ChartboostProvider::SetUpSDKSettings() {
  sdk_->setShouldRequestInterstitialsInFirstSession(REQUEST_ON_FIRST_SESSION);
  sdk_->setAutoCacheAds(AUTO_CHACHE);
}

void ChartboostProvider::FailedToLoad(const std::shared_ptr<FullscreenAgent>& agent,
                                      CBImpressionError error) {
  if (!agent)
    return;
  // AdClosed checks is_showing itself, so a display error for an ad that was not showing gives
  // only the not-ready report.
  if (error == CBImpressionError::ErrorDisplayingView)
    agent->AdClosed();
  agent->AdReadyChanged(false, Adapters::ToString(error));
}

bool ChartboostProvider::ShouldDisplay(const std::shared_ptr<FullscreenAgent>& agent) {
  if (!agent || !agent->is_showing)
    return false;
  // The showing is told here and not in ShowAd, so a show the SDK never asks about is not counted
  // as shown.
  agent->AdShown();
  return true;
}

void ChartboostProvider::UpdateConsent() {
  if (initialized)
    sdk_->setPIDataUseConsent(consent ? 1 : 0);
}

std::shared_ptr<ChartboostProvider::InterstitialAgent> ChartboostProvider::MakeInterstitial(
    std::shared_ptr<Core::IInterstitialListener> listener) {
  return std::make_shared<InterstitialAgent>(std::move(listener), location);
}

std::shared_ptr<ChartboostProvider::RewardedAgent> ChartboostProvider::MakeRewarded(
    std::shared_ptr<Core::IRewardedListener> listener) {
  return std::make_shared<RewardedAgent>(std::move(listener), location);
}

}  // namespace Kelvo::ADS::Adapters
