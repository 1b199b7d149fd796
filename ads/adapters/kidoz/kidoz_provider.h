// The Kidoz adapter (network "Kidoz"), a network for children's apps: one provider per run that
// serves a banner at the SDK's fixed places, an interstitial and a rewarded video. It hears the
// SDK's events from the moment it is made and routes each to its agent; the start is reported
// by the SDK's own init events.
//
//   ProviderRegistry::Register({"KidozProvider", {.network = AdNetwork::Kidoz, .singleton = true},
//                               &KidozProvider::Create});
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "ads/adapters/kidoz/kidoz_sdk.h"
#include "ads/adapters/sdk_event.h"
#include "ads/mediation/ad_agent.h"
#include "ads/mediation/ad_provider.h"
#include "engine/objects/game_static.h"

namespace Kelvo::ADS::Adapters {

// The parameters: the publisher id and the security token.
struct KidozParams {
  // The record of a JSON text, or the demonstration one for "DEMO" in a development run; none
  // for an empty text (raises for a broken text).
  static std::optional<KidozParams> Read(std::string_view json_settings);
  bool IsValid() const { return !AppID.empty() && !Token.empty(); }
  // Never the values: the token is a secret.
  std::string GetNotEmptyParams() const { return IsValid() ? "[ AppID  Token ]" : "[ ]"; }

  std::string AppID;
  std::string Token;
};

class KidozProvider : public Core::AdProviderBase {
 public:
  static constexpr const char* network = "Kidoz";

  class BannerAgent : public Core::BannerBaseAgent {
   public:
    // The smallest banner the network serves.
    static constexpr AdSize supported_size = AdSize::Standard_banner_320x50;

    using BannerBaseAgent::BannerBaseAgent;
    bool IsAdReady() override { return size_ok && ad_ready; }
    // Refuses sizes below 320x50 and the smart banner ("NotSupportedSize"); a ready or loading
    // banner is only moved.
    void LoadAd(bool position_changed, bool size_changed) override;
    void ShowAd() override;
    void HideAd() override;
    void DisposeAd() override;

    std::atomic<bool> size_ok{false};
    std::atomic<bool> banner_visible{false};
  };

  class InterstitialAgent : public Core::InterstitialBaseAgent {
   public:
    using InterstitialBaseAgent::InterstitialBaseAgent;
    bool IsAdReady() override;
    void LoadAd(bool position_changed, bool size_changed) override;
    void ShowAd() override;
    void DisposeAd() override {}
  };

  class RewardedAgent : public Core::RewardedBaseAgent {
   public:
    using RewardedBaseAgent::RewardedBaseAgent;
    bool IsAdReady() override;
    void LoadAd(bool position_changed, bool size_changed) override;
    void ShowAd() override;
    void DisposeAd() override {}
  };

  // The SDK's banner place for an ad position; the middle ones lie at the bottom.
  static KidozBannerPosition ConvertAdPosition(AdPosition position);

  // Hears the SDK's events and makes its singleton object when there is none.
  KidozProvider();
  // The one provider; none once it exists.
  static std::shared_ptr<Core::IAdProvider> Create();

  void ProcessParams(const std::string& json_settings) override;
  std::string GetNetwork() override { return network; }
  std::string GetMediationName(AdType) override { return "0.8.8.0"; }
  // The network takes no consent.
  void UpdateConsent() override {}
  // Hides the banner, whatever the type.
  void DisposeAd(AdType type) override;
  bool TrySetBannerListener(std::shared_ptr<Core::IBannerListener> listener) override;
  bool TrySetInterListener(std::shared_ptr<Core::IInterstitialListener> listener) override;
  bool TrySetRewardedListener(std::shared_ptr<Core::IRewardedListener> listener) override;
  std::shared_ptr<Core::IBannerAgent> GetBannerAgent() override { return banner; }
  std::shared_ptr<Core::IInterstitialAgent> GetInterstitialAgent() override { return interstitial; }
  std::shared_ptr<Core::IRewardedAgent> GetReweardedAgent() override { return rewarded; }

  static inline engine::GameStatic<std::shared_ptr<KidozProvider>> instance;

 private:
  const std::shared_ptr<KidozSdk> sdk_;
  std::shared_ptr<BannerAgent> banner;
  std::shared_ptr<InterstitialAgent> interstitial;
  std::shared_ptr<RewardedAgent> rewarded;
  SdkSubscriptions sdk_events_;
};

}  // namespace Kelvo::ADS::Adapters
