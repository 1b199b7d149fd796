/*
 * Runs two kinds of full-screen video ad, plain and rewarded, through one shared SDK object.
 * ProcessParams reads the settings, stores the placement ids and starts the SDK; the agents then
 * send it load, readiness and play calls for their own placement. Answers come back as SDK events
 * heard in the constructor, where AgentOf turns the placement id into the agent that reports to
 * its listener. The SDK's start event passes through a delayed call before the provider counts as
 * initialized.
 */
#include "ads/adapters/vungle/vungle_provider.h"

#include "ads/adapters/adapter_params.h"
#include "ads/sdk/sdk_slot.h"
#include "engine/device.h"
#include "framework/audio/audio_controller_base.h"
#include "framework/services/application_event_agent.h"
#include "framework/services/coroutine_handler.h"

namespace Kelvo::ADS::Adapters {
namespace {

using Action = engine::Callback<void()>;

}  // namespace

// The demonstration word is tested before parsing because it is not JSON. Where demonstrations are
// not allowed it yields no record, which ProcessParams reports as a failed start.
std::optional<VungleParams> VungleParams::Read(std::string_view json_settings) {
  if (IsDemo(json_settings)) {
    if (!DemoAllowed())
      return std::nullopt;
    if (engine::Application::isMobilePlatform())
      return VungleParams{"59f2dc9463f1408b3e006122", "INTERTE61020", "REWARDED-3720164"};
    return VungleParams{"59792a4f057243276200298a", "DEFAULT18154", "REWARDP93292"};
  }
  const std::optional<nlohmann::json> record = ReadRecord(json_settings);
  if (!record)
    return std::nullopt;
  return VungleParams{TextField(*record, "ApplicationID"), TextField(*record, "inter_PlacementID"),
                      TextField(*record, "reward_PlacementID")};
}

std::string VungleParams::GetNotEmptyParams() const {
  return NotEmptyParams({{"ApplicationID", &ApplicationID},
                         {"inter_PlacementID", &inter_PlacementID},
                         {"reward_PlacementID", &reward_PlacementID}});
}

VungleProvider::InterstitialAgent::InterstitialAgent(
    std::shared_ptr<Core::IInterstitialListener> listener, std::string placement)
    : InterstitialBaseAgent(std::move(listener)), placement_id(std::move(placement)) {}

void VungleProvider::InterstitialAgent::LoadAd(bool position_changed, bool size_changed) {
  // A request made during a load stops here, before it reaches the base class or the SDK.
  if (ad_loading)
    return;
  InterstitialBaseAgent::LoadAd(position_changed, size_changed);
  Sdk::SdkSlot<VungleSdk>::Get()->loadAd(placement_id);
}

// Readiness is asked of the SDK at each call, with no flag kept here that could go stale.
bool VungleProvider::InterstitialAgent::IsAdReady() {
  return Sdk::SdkSlot<VungleSdk>::Get()->isAdvertAvailable(placement_id);
}

void VungleProvider::InterstitialAgent::ShowAd() {
  Sdk::SdkSlot<VungleSdk>::Get()->playAd(placement_id);
}

void VungleProvider::InterstitialAgent::AdFinished(const VungleAdFinishedEventArgs& args) {
  if (args.WasCallToActionClicked)
    AdClicked();
  AdClosed();
}

std::map<std::string, bool> VungleProvider::InterstitialAgent::GetPlayOptions() const {
  const engine::Autorotation& allowed = engine::DeviceState::Current().autorotation;
  if (allowed.portrait || allowed.portrait_upside_down || allowed.landscape_left ||
      allowed.landscape_right) {
    // One permitted orientation is enough: portrait alone gives the option, and four false flags
    // give an empty map.
    return {{"orientation", true}};
  }
  return {};
}

// The base keeps this as an interstitial listener, and the downcast in AdCompleted relies on the
// narrower parameter type here.
VungleProvider::RewardedAgent::RewardedAgent(std::shared_ptr<Core::IRewardedListener> listener,
                                             std::string placement)
    : InterstitialAgent(std::move(listener), std::move(placement)) {}

void VungleProvider::RewardedAgent::AdFinished(const VungleAdFinishedEventArgs& args) {
  // The reward goes first because the base call ends with the close. With both flags set the
  // listener hears completed, clicked, closed; with neither, just closed.
  if (args.IsCompletedView)
    AdCompleted();
  InterstitialAgent::AdFinished(args);
}

void VungleProvider::RewardedAgent::AdCompleted() {
  // Made with a rewarded listener, so the one field holds one.
  static_cast<Core::IRewardedListener&>(interstitial_listener()).OnCompleted();
}

VungleProvider::VungleProvider() : sdk_(Sdk::SdkSlot<VungleSdk>::Get()) {
  using Text = const std::string&;
  // The handlers hold a bare this, so they must be removed before the provider is gone.
  // sdk_events_ is declared after sdk_ and is therefore destroyed first, while the events still
  // exist.
  sdk_events_.Add(sdk_->adPlayableEvent, [this](Text placement, bool playable) {
    // An event for an unknown placement, or for an agent not made yet, is dropped.
    if (const auto agent = AgentOf(placement))
      agent->AdReadyChanged(playable, playable ? "" : "NoFill");
  });
  sdk_events_.Add(sdk_->onAdStartedEvent, [this](Text placement) {
    if (const auto agent = AgentOf(placement))
      agent->AdShown();
  });
  sdk_events_.Add(sdk_->onAdFinishedEvent,
                  [this](Text placement, const VungleAdFinishedEventArgs& args) {
                    if (const auto agent = AgentOf(placement))
                      agent->AdFinished(args);
                  });
  sdk_events_.Add(sdk_->onInitializeEvent, [this] { Initialized(); });
}

std::shared_ptr<Core::IAdProvider> VungleProvider::Create() {
  // The static keeps its own reference, so the provider outlives a caller that drops the returned
  // pointer.
  if (instance)
    return nullptr;
  instance = std::make_shared<VungleProvider>();
  return instance;
}

void VungleProvider::ProcessParams(const std::string& json_settings) {
  LogMessage("processing JSON params", false);
  const std::optional<VungleParams> params = VungleParams::Read(json_settings);
  if (!params || !params->IsValid()) {
    OnInitialized(false, "init failure, not all params received");
    return;
  }
  // Stored before init, so that an event raised during it can already be matched by AgentOf. One
  // of the two may be empty, since a single placement is enough to be valid.
  interstitial_placement = params->inter_PlacementID;
  rewarded_placement = params->reward_PlacementID;
  LogMessage("initializing with " + params->GetNotEmptyParams(), false);
  sdk_->init(params->ApplicationID);

  // The application and audio hooks hold the SDK weakly: they do not prolong its life and do
  // nothing once it is gone.
  const std::weak_ptr<VungleSdk> weak_sdk = sdk_;
  ApplicationEventAgent::AddOnPause(
      engine::Callback<void(bool)>::FromLambda([weak_sdk](bool paused) {
        if (const auto sdk = weak_sdk.lock())
          paused ? sdk->onPause() : sdk->onResume();
      }));
  if (Audio::AudioStreamContainer* effects = Audio::AudioControllerBase::GetGroup(0)) {
    effects->OnGroupMuted += engine::Callback<void(bool)>::FromLambda([weak_sdk](bool muted) {
      if (const auto sdk = weak_sdk.lock())
        sdk->setSoundEnabled(!muted);
    });
  }
}

void VungleProvider::Initialized() {
  // The provider may disappear during the delay, and then nothing is reported. This needs an owner
  // by shared pointer, as Create provides; without one the weak pointer is empty from the start.
  const std::weak_ptr<AdProviderBase> weak = weak_from_this();
  DelayedCallHandler::DelayedCall(Action::FromLambda([weak] {
                                    if (const auto self = weak.lock())
                                      self->OnInitializedDone();
                                  }),
                                  1.5, true);
}

std::string VungleProvider::GetMediationName(AdType) {
  return sdk_->VersionInfo();
}

int VungleProvider::GetConsent() const {
  // Tested first, so that a consent flag still false before the settings arrive is sent as 0 and
  // not as the refusal 2.
  if (!ad_content_settings)
    return 0;
  return consent ? 1 : 2;
}

void VungleProvider::UpdateConsent() {
  sdk_->updateConsentStatus(GetConsent(), "1.0");
}

std::shared_ptr<VungleProvider::InterstitialAgent> VungleProvider::AgentOf(
    const std::string& placement) const {
  // If both placements share one id, the interstitial takes its events. The result is null while
  // the matching agent has not been made, so callers test it.
  if (placement == interstitial_placement)
    return interstitial;
  if (placement == rewarded_placement)
    return rewarded;
  return nullptr;
}

std::shared_ptr<VungleProvider::InterstitialAgent> VungleProvider::MakeInterstitial(
    std::shared_ptr<Core::IInterstitialListener> listener) {
  // The agent keeps its own constant copy of the id, so a later ProcessParams affects just the
  // agents made after it.
  return std::make_shared<InterstitialAgent>(std::move(listener), interstitial_placement);
}

std::shared_ptr<VungleProvider::RewardedAgent> VungleProvider::MakeRewarded(
    std::shared_ptr<Core::IRewardedListener> listener) {
  return std::make_shared<RewardedAgent>(std::move(listener), rewarded_placement);
}

}  // namespace Kelvo::ADS::Adapters
