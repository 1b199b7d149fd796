// The InMobi adapter (network "InMobi"): one provider per run with a banner, an interstitial and
// a rewarded video, each by a placement id. It starts the SDK's plug-in with the account and the
// consent and reports its start 5 seconds later, which is when the mediation core gives up on a
// start; the core still binds a provider whose report comes after its time-out. Banners load
// hidden at one of the SDK's fixed places; a full-screen ad is showing from ShowAd until it is
// dismissed or fails to display.
//
//   ProviderRegistry::Register({"InMobiProvider", {.network = AdNetwork::InMobi, .singleton =
//   true},
//                               &InMobiProvider::Create});
#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "ads/adapters/inmobi/inmobi_sdk.h"
#include "ads/adapters/sdk_event.h"
#include "ads/mediation/ad_agent.h"
#include "ads/mediation/ad_provider.h"
#include "engine/objects/game_static.h"

namespace Kelvo::ADS::Adapters {

struct InMobiParams {
  // The record of a JSON text, or the demonstration one for "DEMO" in a development run; none
  // for an empty text (raises for a broken text).
  static std::optional<InMobiParams> Read(std::string_view json_settings);
  bool IsValid() const;
  std::string GetNotEmptyParams() const;

  std::string AccountID;
  std::string banner_PlacementID;
  std::string inter_PlacementID;
  std::string reward_PlacementID;
};

class InMobiProvider : public Core::AdProviderBase {
 public:
  static constexpr const char* network = "InMobi";

  // What every InMobi agent shares: its placement, without surrounding blanks.
  class InMobiAgent {
   public:
    explicit InMobiAgent(std::string_view placement);
    virtual ~InMobiAgent() = default;
    const std::string& placementId() const { return placementId_; }

   private:
    std::string placementId_;
  };

  class BannerAgent : public Core::BannerBaseAgent, public InMobiAgent {
   public:
    BannerAgent(std::shared_ptr<Core::IBannerListener> listener, std::string_view placement);
    // A new banner for each load, loaded hidden; "SizeError" without a size.
    void LoadAd(bool position_changed, bool size_changed) override;
    bool IsAdReady() override { return ad_ready; }
    void ShowAd() override;
    void HideAd() override;
    // Destroys the banner and forgets it.
    void DisposeAd() override;

   private:
    std::shared_ptr<InMobiBannerAd> bannerAd;
    SdkSubscriptions banner_events_;
  };

  // The interstitial, and the base of the rewarded video.
  class FullSCreenAgent : public Core::InterstitialBaseAgent, public InMobiAgent {
   public:
    FullSCreenAgent(std::shared_ptr<Core::IInterstitialListener> listener,
                    std::string_view placement);
    // A new ad for each load; the one it replaces is no longer heard.
    void LoadAd(bool position_changed, bool size_changed) override;
    bool IsAdReady() override;
    void ShowAd() override;
    void DisposeAd() override {}
    // Only the close of an ad this agent is showing reaches the listener.
    void AdClosed() override;

    std::atomic<bool> is_showing{false};

   protected:
    virtual std::shared_ptr<InMobiFullScreenAd> MakeAd();
    // The reward is earned (rewarded videos only).
    virtual void RewardActionCompleted() {}

   private:
    std::shared_ptr<InMobiFullScreenAd> ad;
    SdkSubscriptions ad_events_;
  };

  class InterstitialAgent : public FullSCreenAgent {
   public:
    using FullSCreenAgent::FullSCreenAgent;
  };

  class RewardedAgent : public FullSCreenAgent, public Core::IRewardedAgent {
   public:
    RewardedAgent(std::shared_ptr<Core::IRewardedListener> listener, std::string_view placement);
    void AdCompleted() override;

   protected:
    std::shared_ptr<InMobiFullScreenAd> MakeAd() override;
    void RewardActionCompleted() override { AdCompleted(); }
  };

  // The SDK's banner place for an ad position; the middle ones and Undefined lie at the bottom.
  static InMobiAdPosition ConvertPosition(AdPosition position);

  // The one provider; none once it exists.
  static std::shared_ptr<Core::IAdProvider> Create();

  void ProcessParams(const std::string& json_settings) override;
  std::string GetNetwork() override { return network; }
  std::string GetMediationName(AdType) override { return "7.1.1"; }
  void UpdateConsent() override;
  // Each answers false for a type without a placement.
  bool TrySetBannerListener(std::shared_ptr<Core::IBannerListener> listener) override;
  bool TrySetInterListener(std::shared_ptr<Core::IInterstitialListener> listener) override;
  bool TrySetRewardedListener(std::shared_ptr<Core::IRewardedListener> listener) override;
  std::shared_ptr<Core::IBannerAgent> GetBannerAgent() override { return banner; }
  std::shared_ptr<Core::IInterstitialAgent> GetInterstitialAgent() override { return interstitial; }
  std::shared_ptr<Core::IRewardedAgent> GetReweardedAgent() override { return rewarded; }

  static inline engine::GameStatic<std::shared_ptr<InMobiProvider>> instance;
  // The plug-in's debug log level; off.
  static inline engine::GameStatic<bool> DEBUG_MODE{false};

 private:
  std::optional<InMobiParams> settings;
  std::shared_ptr<BannerAgent> banner;
  std::shared_ptr<InterstitialAgent> interstitial;
  std::shared_ptr<RewardedAgent> rewarded;
  std::shared_ptr<InMobiPlugin> inmobiPlugin;
};

}  // namespace Kelvo::ADS::Adapters
