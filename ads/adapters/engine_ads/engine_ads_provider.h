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

class EngineAdsProvider : public Core::AdProviderBase {
 public:
  // What every agent of this network holds: its placement.
  class EngineAdAgent {
   public:
    virtual ~EngineAdAgent() = default;
    void SetPlacement(std::string placement) { placementId = std::move(placement); }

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

    std::atomic<bool> banner_visible{false};
  };

  class InterstitialAgent : public Core::InterstitialBaseAgent, public EngineAdAgent {
   public:
    using InterstitialBaseAgent::InterstitialBaseAgent;
    void LoadAd(bool position_changed, bool size_changed) override;
    bool IsAdReady() override { return false; }
    void ShowAd() override {}
    void DisposeAd() override {}
    void AdClosed() override;
  };

  class ReweardedAgent : public InterstitialAgent, public Core::IRewardedAgent {
   public:
    explicit ReweardedAgent(std::shared_ptr<Core::IRewardedListener> listener);
    void AdCompleted() override;
  };

  // The one provider; none once it exists.
  static std::shared_ptr<Core::IAdProvider> Create();

  void ProcessParams(const std::string& json_settings) override;
  std::string GetNetwork() override;
  std::string GetMediationName(AdType) override { return ""; }
  void UpdateConsent() override {}
  bool TrySetBannerListener(std::shared_ptr<Core::IBannerListener> listener) override;
  bool TrySetInterListener(std::shared_ptr<Core::IInterstitialListener> listener) override;
  bool TrySetRewardedListener(std::shared_ptr<Core::IRewardedListener> listener) override;
  std::shared_ptr<Core::IBannerAgent> GetBannerAgent() override { return banner; }
  std::shared_ptr<Core::IInterstitialAgent> GetInterstitialAgent() override { return interstitial; }
  std::shared_ptr<Core::IRewardedAgent> GetReweardedAgent() override { return rewarded; }

  static inline engine::GameStatic<std::shared_ptr<EngineAdsProvider>> instance;

 private:
  std::optional<EngineAdsParams> settings;
  std::shared_ptr<BannerAgent> banner;
  std::shared_ptr<InterstitialAgent> interstitial;
  std::shared_ptr<ReweardedAgent> rewarded;
};

}  // namespace Kelvo::ADS::Adapters
