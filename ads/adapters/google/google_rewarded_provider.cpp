/*
 * Turns the events of the SDK's shared rewarded-video object into calls on a mediation listener,
 * and load and show requests into calls on that object. The provider takes in its parameters first
 * and then makes an agent for a listener. The agent subscribes in its constructor, before it can
 * load anything. Where the SDK gives no such object, the agent still exists but reports not ready
 * and shows nothing.
 */
#include "ads/adapters/google/google_rewarded_provider.h"

#include "ads/sdk/sdk_slot.h"
#include "engine/log.h"

namespace Kelvo::ADS::Adapters {

GoogleRewardedProvider::RewardedAgent::RewardedAgent(
    std::shared_ptr<Core::IRewardedListener> listener)
    : RewardedBaseAgent(std::move(listener)),
      rewarded(Sdk::SdkSlot<GoogleMobileAdsSdk>::Get()->RewardedVideo()) {
  if (!rewarded)
    return;
  // The handlers hold a bare this. The class declares the subscriptions after the video, so they
  // are destroyed first, while the video object is still held.
  rewarded_events_.Add(rewarded->OnAdClosed, [this] { AdClosed(); });
  rewarded_events_.Add(rewarded->OnAdFailedToLoad,
                       [this](const std::string& error) { AdReadyChanged(false, error); });
  rewarded_events_.Add(rewarded->OnAdLeavingApplication, [this] { AdClicked(); });
  rewarded_events_.Add(rewarded->OnAdLoaded, [this] { AdReadyChanged(true, ""); });
  rewarded_events_.Add(rewarded->OnAdRewarded, [this] { AdCompleted(); });
  rewarded_events_.Add(rewarded->OnAdOpening, [this] { AdShown(); });
}

bool GoogleRewardedProvider::RewardedAgent::IsAdReady() {
  return rewarded && rewarded->IsLoaded();
}

void GoogleRewardedProvider::RewardedAgent::LoadAd(bool position_changed, bool size_changed) {
  if (!rewarded || ad_loading) {
    engine::Log::Error(std::string("Can't load rewardedAd: ") +
                       (rewarded ? " another load is in  progress" : "rewarded is Null"));
    return;
  }
  // The base step runs before the SDK call, so it cannot overwrite the state left by an answer
  // raised during that call.
  AdAgent::LoadAd(position_changed, size_changed);
  rewarded->LoadAd(GoogleAdsRequest::Build(ad_content_settings, consent), ad_unit);
}

void GoogleRewardedProvider::RewardedAgent::ShowAd() {
  if (rewarded)
    rewarded->Show();
}

void GoogleRewardedProvider::RewardedAgent::AdShown() {
  interstitial_listener().OnShown();
}

void GoogleRewardedProvider::RewardedAgent::AdClosed() {
  // Cleared before the listener is told, so a listener that acts from inside OnClosed already
  // finds the used ad gone.
  ad_ready = false;
  interstitial_listener().OnClosed();
}

std::string GoogleRewardedProvider::RewardedAgent::GetMediationName() {
  return rewarded ? rewarded->MediationAdapterClassName() : "";
}

std::shared_ptr<Core::IAdProvider> GoogleRewardedProvider::Create() {
  if (instance)
    return nullptr;
  instance = std::make_shared<GoogleRewardedProvider>();
  return instance;
}

void GoogleRewardedProvider::ProcessParams(const std::string& json_settings) {
  GoogleBaseProvider::ProcessParams(json_settings);
  if (settings.reward_AdUnit.empty())
    OnInitialized(false, "init failure, not all params received");
  else
    OnInitialized(true, "");
}

GoogleAdsParams GoogleRewardedProvider::GetDemoParams() {
  return {"", "", "", GoogleDemoUnits::rewarded};
}

std::shared_ptr<GoogleRewardedProvider::RewardedAgent> GoogleRewardedProvider::MakeRewarded(
    std::shared_ptr<Core::IRewardedListener> listener) {
  auto agent = std::make_shared<RewardedAgent>(std::move(listener));
  // An agent that cannot take the ad unit is dropped here, and the caller gets null instead of an
  // agent.
  if (!TrySetAdParams(agent, settings.reward_AdUnit)) {
    LogMessage("failed setting rewarded listener", true);
    return nullptr;
  }
  return agent;
}

}  // namespace Kelvo::ADS::Adapters
