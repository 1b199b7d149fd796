/*
 * Reads the parameters of an ad network, keeps them in settings and hands each new agent the
 * placement of its type. ProcessParams must run before the agents are made, or they get an empty
 * placement. Bad parameters are reported as a failed start at once, while good ones only start a
 * coroutine that waits as long as the provider lives. The banner agent keeps its own flags for
 * visible and ready, and its LoadAd sends a report only when it refuses the size.
 */
#include "ads/adapters/engine_ads/engine_ads_provider.h"

#include "ads/adapters/adapter_params.h"
#include "ads/mediation/ad_network.h"
#include "framework/services/coroutine_handler.h"

namespace Kelvo::ADS::Adapters {
namespace {

// The check of a start that never comes: it looks again every 3 seconds while the provider is
// there.
engine::Routine InitializationCheck(std::weak_ptr<Core::AdProviderBase> provider) {
  // The weak pointer lets the provider be destroyed during a wait; the loop then ends at its next
  // look.
  co_yield engine::WaitForSecondsRealtime(2);
  while (!provider.expired())
    co_yield engine::WaitForSecondsRealtime(3);
}

}  // namespace

std::optional<EngineAdsParams> EngineAdsParams::Read(std::string_view json_settings) {
  if (IsDemo(json_settings)) {
    if (!DemoAllowed())
      return std::nullopt;
    return EngineAdsParams{"3087516", "banner", "video", "rewardedVideo"};
  }
  const std::optional<nlohmann::json> record = ReadRecord(json_settings);
  if (!record)
    return std::nullopt;
  return EngineAdsParams{TextField(*record, "GameID"), TextField(*record, "banner_PlacementID"),
                         TextField(*record, "inter_PlacementID"),
                         TextField(*record, "reward_PlacementID")};
}

std::string EngineAdsParams::GetNotEmptyParams() const {
  return NotEmptyParams({{"GameID", &GameID},
                         {"banner_PlacementID", &banner_PlacementID},
                         {"inter_PlacementID", &inter_PlacementID},
                         {"reward_PlacementID", &reward_PlacementID}});
}

void EngineAdsProvider::BannerAgent::LoadAd(bool, bool) {
  const std::optional<AdSize> size = listener->GetSize();
  // Smart_banner is refused whatever its numbers; otherwise both sides must reach supported_size.
  // Against 320 by 50, a 728 by 90 banner passes, while 300 by 250 fails on its width. No size at
  // all is refused too.
  if (size && *size != AdSize::Smart_banner && size->w >= supported_size.w &&
      size->h >= supported_size.h) {
    DisposeAd();
    return;
  }
  // Hiding with notify reports "BannerHidden" ahead of the refusal, since IsAdReady is false here.
  // A banner that was not visible gives only "NotSupportedSize".
  if (banner_visible)
    HideBanner(false, true);
  OnAdReadyChanged(false, "NotSupportedSize");
}

// Clears the flags without a report. With ad_ready false, the next OnLoad is told as ready again.
void EngineAdsProvider::BannerAgent::DisposeAd() {
  ad_ready = false;
  ad_loading = false;
  banner_visible = false;
}

void EngineAdsProvider::BannerAgent::HideBanner(bool destroy, bool notify) {
  // With destroy the call goes on even for a banner that is already hidden, so notify can still
  // produce a report.
  if (!banner_visible && !destroy)
    return;
  banner_visible = false;
  if (notify && !IsAdReady())
    AdReadyChanged(false, "BannerHidden");
}

void EngineAdsProvider::BannerAgent::OnLoad() {
  if (!ad_ready)
    AdReadyChanged(true, "");
}

void EngineAdsProvider::BannerAgent::OnError(const std::string& message) {
  AdReadyChanged(false, message);
}

void EngineAdsProvider::InterstitialAgent::LoadAd(bool, bool) {
  if (IsAdReady())
    AdReadyChanged(true, "");
}

void EngineAdsProvider::InterstitialAgent::AdClosed() {
  // The close is told before any ready report. The second report is only for an ad that ad_ready
  // does not count yet.
  interstitial_listener().OnClosed();
  if (IsAdReady() && !ad_ready)
    AdReadyChanged(true, "");
}

EngineAdsProvider::ReweardedAgent::ReweardedAgent(std::shared_ptr<Core::IRewardedListener> listener)
    : InterstitialAgent(std::move(listener)) {}

void EngineAdsProvider::ReweardedAgent::AdCompleted() {
  // Made with a rewarded listener, so the one field holds one.
  static_cast<Core::IRewardedListener&>(interstitial_listener()).OnCompleted();
}

std::shared_ptr<Core::IAdProvider> EngineAdsProvider::Create() {
  if (instance)
    return nullptr;
  // Shared ownership is needed here: weak_from_this in ProcessParams would otherwise be empty and
  // the check would end at its first look.
  instance = std::make_shared<EngineAdsProvider>();
  return instance;
}

// Null is allowed, and the placement is then dropped.
bool EngineAdsProvider::TrySetAdParams(EngineAdAgent* agent, std::string placement) {
  if (!agent)
    return false;
  agent->SetPlacement(std::move(placement));
  return true;
}

std::string EngineAdsProvider::GetNetwork() {
  return Core::AdNetwork::EngineAds;
}

void EngineAdsProvider::ProcessParams(const std::string& json_settings) {
  LogMessage("processing JSON params", false);
  settings = EngineAdsParams::Read(json_settings);
  // IsValid wants GameID and at least one placement, so a record with GameID and inter_PlacementID
  // alone passes.
  if (!settings || !settings->IsValid()) {
    OnInitialized(false, "init failure, not all params received");
    return;
  }
  LogMessage("initializing with " + settings->GetNotEmptyParams(), false);
  CoroutineHandler::Start(InitializationCheck(weak_from_this()), false);
}

std::shared_ptr<EngineAdsProvider::BannerAgent> EngineAdsProvider::MakeBanner(
    std::shared_ptr<Core::IBannerListener> listener) {
  auto agent = std::make_shared<BannerAgent>(std::move(listener));
  agent->SetPlacement(settings ? settings->banner_PlacementID : "");
  return agent;
}

std::shared_ptr<EngineAdsProvider::InterstitialAgent> EngineAdsProvider::MakeInterstitial(
    std::shared_ptr<Core::IInterstitialListener> listener) {
  auto agent = std::make_shared<InterstitialAgent>(std::move(listener));
  agent->SetPlacement(settings ? settings->inter_PlacementID : "");
  // SetListeners is virtual, so it is called on the finished agent; from a base constructor an
  // override would not run.
  agent->SetListeners();
  return agent;
}

std::shared_ptr<EngineAdsProvider::ReweardedAgent> EngineAdsProvider::MakeRewarded(
    std::shared_ptr<Core::IRewardedListener> listener) {
  auto agent = std::make_shared<ReweardedAgent>(std::move(listener));
  agent->SetPlacement(settings ? settings->reward_PlacementID : "");
  agent->SetListeners();
  return agent;
}

}  // namespace Kelvo::ADS::Adapters
