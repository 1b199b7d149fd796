// The Chartboost adapter (network "Chartboost"): one provider per run serving interstitials and
// rewarded videos at the SDK's default location. The SDK asks before it displays an ad; the
// adapter agrees only to an ad the game asked to show. An ad that cannot be displayed counts as
// closed before its failure is told, so the game never waits for a close that will not come.
//
//   ProviderRegistry::Register({"ChartboostProvider",
//                               {.network = AdNetwork::Chartboost, .singleton = true},
//                               &ChartboostProvider::Create});
#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "ads/adapters/adapter_provider.h"
#include "ads/adapters/chartboost/chartboost_sdk.h"
#include "ads/mediation/ad_agent.h"
#include "ads/mediation/ad_provider.h"
#include "engine/objects/game_static.h"

namespace Kelvo::ADS::Adapters {

struct ChartboostParams {
  // The record of a JSON text, or the demonstration one for "DEMO" in a development run; none
  // for an empty text (raises for a broken text).
  static std::optional<ChartboostParams> Read(std::string_view json_settings);
  bool IsValid() const { return !AppID.empty() && !AppSignature.empty(); }
  // Never the values: the signature is a secret.
  std::string GetNotEmptyParams() const { return IsValid() ? "[ AppID  AppSignature ]" : "[ ]"; }

  std::string AppID;
  std::string AppSignature;
};

class ChartboostProvider : public AdapterProvider<ChartboostProvider> {
  friend AdapterProvider;

 public:
  static constexpr const char* network = "Chartboost";
  static constexpr bool REQUEST_ON_FIRST_SESSION = false;
  static constexpr bool AUTO_CHACHE = false;

  // A full-screen ad at one location; showing from ShowAd (with an ad ready) until dismissed.
  class FullscreenAgent : public Core::InterstitialBaseAgent {
   public:
    FullscreenAgent(std::shared_ptr<Core::IInterstitialListener> listener, std::string location);
    // Reports a cached ad ready again, otherwise caches one.
    void LoadAd(bool position_changed, bool size_changed) override;
    void DisposeAd() override {}
    // Only the close of an ad this agent is showing reaches the listener.
    void AdClosed() override;
    virtual void CacheAd() = 0;

    std::atomic<bool> is_showing{false};

   protected:
    const std::string location;
  };

  class InterstitialAgent : public FullscreenAgent {
   public:
    using FullscreenAgent::FullscreenAgent;
    bool IsAdReady() override;
    void ShowAd() override;
    void CacheAd() override;
  };

  class RewardedAgent : public FullscreenAgent, public Core::IRewardedAgent {
   public:
    RewardedAgent(std::shared_ptr<Core::IRewardedListener> listener, std::string location);
    bool IsAdReady() override;
    void ShowAd() override;
    void CacheAd() override;
    void AdCompleted() override;
  };

  // Hears the SDK's events.
  ChartboostProvider();
  ~ChartboostProvider() override;
  // The one provider; none once it exists.
  static std::shared_ptr<Core::IAdProvider> Create();

  void ProcessParams(const std::string& json_settings) override;
  std::string GetNetwork() override { return network; }
  // The consent reaches the SDK once it has started.
  void UpdateConsent() override;
  // The SDK's two settings made at its start: no interstitials in the first session, no caching
  // by itself.
  void SetUpSDKSettings();

  static inline engine::GameStatic<std::shared_ptr<ChartboostProvider>> instance;

  // The SDK's default location.
  const std::string location = "Default";
  std::atomic<bool> initialized{false};

 private:
  // Agents at the provider's location; there is no banner.
  std::shared_ptr<InterstitialAgent> MakeInterstitial(
      std::shared_ptr<Core::IInterstitialListener> listener);
  std::shared_ptr<RewardedAgent> MakeRewarded(std::shared_ptr<Core::IRewardedListener> listener);
  void Initialized(bool status);
  // A failed load of `agent`: a display error first closes the ad.
  void FailedToLoad(const std::shared_ptr<FullscreenAgent>& agent, CBImpressionError error);
  bool ShouldDisplay(const std::shared_ptr<FullscreenAgent>& agent);

  const std::shared_ptr<ChartboostSdk> sdk_;
  std::shared_ptr<InterstitialAgent> interstitial;
  std::shared_ptr<RewardedAgent> rewarded;
  SdkSubscriptions sdk_events_;
};

}  // namespace Kelvo::ADS::Adapters
