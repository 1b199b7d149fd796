// The adapter of the engine maker's ad network: it reads and checks its parameters, but no SDK
// of that network is part of this game, so it never reports its start (the mediation core's
// time-out decides) and its agents are never ready.
//
//   ProviderRegistry::Register({"EngineAdsProvider",
//                               {.network = AdNetwork::EngineAds, .singleton = true},
//                               &EngineAdsProvider::Create});
#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "ads/adapters/adapter_provider.h"
#include "ads/mediation/ad_agent.h"
#include "ads/mediation/ad_provider.h"
#include "engine/objects/game_static.h"

namespace Kelvo::ADS::Adapters {

struct EngineAdsParams {
  // The record of a JSON text, or the demonstration one for "DEMO" in a development run; none
  // for an empty text (raises for a broken text).
  static std::optional<EngineAdsParams> Read(std::string_view json_settings);
  bool IsValid() const {
    return !GameID.empty() && (!banner_PlacementID.empty() || !inter_PlacementID.empty() ||
                               !reward_PlacementID.empty());
  }
  std::string GetNotEmptyParams() const;

  std::string GameID;
  std::string banner_PlacementID;
  std::string inter_PlacementID;
  std::string reward_PlacementID;
};

class EngineAdsProvider : public AdapterProvider<EngineAdsProvider> {
  friend AdapterProvider;

 public:
  // What every agent of this network holds: its placement.
  class EngineAdAgent {
   public:
    virtual ~EngineAdAgent() = default;
    void SetPlacement(std::string placement) { placementId = std::move(placement); }
    const std::string& placement() const { return placementId; }

   protected:
    std::string placementId;
  };

  class BannerAgent : public Core::BannerBaseAgent, public EngineAdAgent {
   public:
    // The smallest banner the network would serve.
    static constexpr AdSize supported_size = AdSize::Standard_banner_320x50;

    using BannerBaseAgent::BannerBaseAgent;
    // A served size only resets the agent; any other is refused ("NotSupportedSize").
    void LoadAd(bool position_changed, bool size_changed) override;
    bool IsAdReady() override { return false; }
    void ShowAd() override { banner_visible = true; }
    void HideAd() override { HideBanner(false, true); }
    void DisposeAd() override;
    // A hidden banner that was not ready is told as "BannerHidden" when `notify`.
    void HideBanner(bool destroy, bool notify);
    // The network's banner answers, for the day an SDK is connected: nothing asks for a banner,
    // a loaded one is told ready once, a failure not ready with its message.
    void LoadBanner() {}
    void OnLoad();
    void OnError(const std::string& message);

    // Whether a disposed banner would be destroyed too; nothing reads it.
    bool destroy_on_dispose = false;
    std::atomic<bool> banner_visible{false};
  };

  class InterstitialAgent : public Core::InterstitialBaseAgent, public EngineAdAgent {
   public:
    using InterstitialBaseAgent::InterstitialBaseAgent;
    void LoadAd(bool position_changed, bool size_changed) override;
    bool IsAdReady() override { return false; }
    void ShowAd() override {}
    void DisposeAd() override {}
    // Would hear the network's full-screen events; there is no network to hear.
    virtual void SetListeners() {}
    // An interstitial earns nothing.
    virtual void AdCompleted() {}
    void AdClosed() override;
  };

  class ReweardedAgent : public InterstitialAgent, public Core::IRewardedAgent {
   public:
    explicit ReweardedAgent(std::shared_ptr<Core::IRewardedListener> listener);
    void AdCompleted() override;
  };

  // The one provider; none once it exists.
  static std::shared_ptr<Core::IAdProvider> Create();
  // The network runs on every platform.
  static bool IsSupported() { return true; }
  // Gives `agent` the placement; false when there is no agent.
  static bool TrySetAdParams(EngineAdAgent* agent, std::string placement);

  void ProcessParams(const std::string& json_settings) override;
  std::string GetNetwork() override;
  std::string GetMediationName(AdType) override { return ""; }
  void UpdateConsent() override {}

  static inline engine::GameStatic<std::shared_ptr<EngineAdsProvider>> instance;
  // The network's debug and test switches; nothing reads them.
  static inline engine::GameStatic<bool> DEBUG_MODE{false};
  static inline engine::GameStatic<bool> TEST_MODE{false};

 private:
  // Each agent with the record's placement of its type (empty without a record).
  std::shared_ptr<BannerAgent> MakeBanner(std::shared_ptr<Core::IBannerListener> listener);
  std::shared_ptr<InterstitialAgent> MakeInterstitial(
      std::shared_ptr<Core::IInterstitialListener> listener);
  std::shared_ptr<ReweardedAgent> MakeRewarded(std::shared_ptr<Core::IRewardedListener> listener);

  std::optional<EngineAdsParams> settings;
  std::shared_ptr<BannerAgent> banner;
  std::shared_ptr<InterstitialAgent> interstitial;
  std::shared_ptr<ReweardedAgent> rewarded;
};

}  // namespace Kelvo::ADS::Adapters
