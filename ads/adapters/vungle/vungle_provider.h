// The Vungle adapter (network "Vungle"): one provider per run with an interstitial and a rewarded
// video, each a placement; the SDK's events name their placement and go to its agent. The start
// is reported 1.5 seconds after the SDK says it started. The SDK pauses and resumes with the
// application and is silent while the game's sound effects are muted.
//
//   ProviderRegistry::Register({"VungleProvider", {.network = AdNetwork::Vungle, .singleton =
//   true},
//                               &VungleProvider::Create});
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "ads/adapters/adapter_provider.h"
#include "ads/adapters/sdk_event.h"
#include "ads/adapters/vungle/vungle_sdk.h"
#include "ads/mediation/ad_agent.h"
#include "ads/mediation/ad_provider.h"
#include "engine/objects/game_static.h"

namespace Kelvo::ADS::Adapters {

struct VungleParams {
  // The record of a JSON text, or the demonstration one for "DEMO" in a development run; none
  // for an empty text (raises for a broken text).
  static std::optional<VungleParams> Read(std::string_view json_settings);
  bool IsValid() const {
    return !ApplicationID.empty() && (!inter_PlacementID.empty() || !reward_PlacementID.empty());
  }
  std::string GetNotEmptyParams() const;

  std::string ApplicationID;
  std::string inter_PlacementID;
  std::string reward_PlacementID;
};

class VungleProvider : public AdapterProvider<VungleProvider> {
  friend AdapterProvider;

 public:
  static constexpr const char* network = "Vungle";

  class InterstitialAgent : public Core::InterstitialBaseAgent {
   public:
    InterstitialAgent(std::shared_ptr<Core::IInterstitialListener> listener, std::string placement);
    void LoadAd(bool position_changed, bool size_changed) override;
    bool IsAdReady() override;
    void ShowAd() override;
    void DisposeAd() override {}
    // The ad ended: a call-to-action click, then the close.
    virtual void AdFinished(const VungleAdFinishedEventArgs& args);
    // The SDK's play options: "orientation" on when the screen may turn by itself at all, none
    // otherwise (ads are played without options).
    virtual std::map<std::string, bool> GetPlayOptions() const;

   protected:
    const std::string placement_id;
  };

  class RewardedAgent : public InterstitialAgent, public Core::IRewardedAgent {
   public:
    RewardedAgent(std::shared_ptr<Core::IRewardedListener> listener, std::string placement);
    // A video watched to its end earns the reward before the close.
    void AdFinished(const VungleAdFinishedEventArgs& args) override;
    void AdCompleted() override;
  };

  // Hears the SDK's events.
  VungleProvider();
  // The one provider; none once it exists.
  static std::shared_ptr<Core::IAdProvider> Create();

  void ProcessParams(const std::string& json_settings) override;
  std::string GetNetwork() override { return network; }
  std::string GetMediationName(AdType) override;
  // Status 1 with consent, 2 without, 0 before the provider started; version "1.0".
  void UpdateConsent() override;
  int GetConsent() const;

  static inline engine::GameStatic<std::shared_ptr<VungleProvider>> instance;

 private:
  // Agents for the placements read (empty before the parameters); there is no banner.
  std::shared_ptr<InterstitialAgent> MakeInterstitial(
      std::shared_ptr<Core::IInterstitialListener> listener);
  std::shared_ptr<RewardedAgent> MakeRewarded(std::shared_ptr<Core::IRewardedListener> listener);
  // The agent of a placement: the interstitial's first, then the rewarded video's.
  std::shared_ptr<InterstitialAgent> AgentOf(const std::string& placement) const;
  void Initialized();

  const std::shared_ptr<VungleSdk> sdk_;
  std::shared_ptr<InterstitialAgent> interstitial;
  std::shared_ptr<RewardedAgent> rewarded;
  std::string interstitial_placement;
  std::string rewarded_placement;
  SdkSubscriptions sdk_events_;
};

}  // namespace Kelvo::ADS::Adapters
