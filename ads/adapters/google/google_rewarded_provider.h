// The AdMob adapter for rewarded videos (network "AdMobRewarded"): one provider per run, whose
// agent loads and shows the SDK's one shared rewarded-video object. The start succeeds when a
// rewarded unit is given.
//
//   ProviderRegistry::Register({"GoogleRewardedProvider", {.network = AdNetwork::AdmobRewarded,
//                               .singleton = true}, &GoogleRewardedProvider::Create});
#pragma once

#include <memory>
#include <string>

#include "ads/adapters/google/google_base_provider.h"
#include "ads/adapters/google/google_sdk.h"
#include "ads/adapters/sdk_event.h"
#include "ads/mediation/ad_agent.h"
#include "engine/objects/game_static.h"

namespace Kelvo::ADS::Adapters {

class GoogleRewardedProvider : public GoogleBaseProvider {
 public:
  static constexpr const char* network = "AdMobRewarded";

  class RewardedAgent : public Core::RewardedBaseAgent, public GoogleAdAgent {
   public:
    // Hears the SDK's shared rewarded video, when there is one.
    explicit RewardedAgent(std::shared_ptr<Core::IRewardedListener> listener);
    bool IsAdReady() override;
    void LoadAd(bool position_changed, bool size_changed) override;
    void ShowAd() override;
    void DisposeAd() override {}
    void AdShown() override;
    void AdClosed() override;
    std::string GetMediationName() override;

   private:
    std::shared_ptr<GoogleRewardedVideo> rewarded;
    SdkSubscriptions rewarded_events_;
  };

  // The one provider; none once it exists.
  static std::shared_ptr<Core::IAdProvider> Create();

  void ProcessParams(const std::string& json_settings) override;
  std::string GetNetwork() override { return network; }
  GoogleAdsParams GetDemoParams() override;
  bool TrySetRewardedListener(std::shared_ptr<Core::IRewardedListener> listener) override;
  std::shared_ptr<Core::IRewardedAgent> GetReweardedAgent() override { return rewarded; }

  static inline engine::GameStatic<std::shared_ptr<GoogleRewardedProvider>> instance;

 private:
  std::shared_ptr<RewardedAgent> rewarded;
};

}  // namespace Kelvo::ADS::Adapters
