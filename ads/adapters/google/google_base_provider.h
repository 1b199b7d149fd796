// What the two AdMob adapters share: the SDK started once per run with the ad settings' AdMob
// app id, the parameter record, and the ad unit, child-directed settings and consent handed to
// each agent.
//
//   class GoogleAdsProvider : public GoogleBaseProvider { ... };
//   TrySetAdParams(banner, settings.banner_AdUnit);
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "ads/adapters/google/google_params.h"
#include "ads/mediation/ad_provider.h"
#include "engine/objects/game_static.h"

namespace Kelvo::ADS::Adapters {

// What every AdMob agent holds besides its base's flags.
class GoogleAdAgent {
 public:
  virtual ~GoogleAdAgent() = default;
  virtual void SetAdUnit(const std::string& unit) { ad_unit = unit; }
  virtual void SetAdContentSettings(const Core::AdContentSettings& settings) {
    ad_content_settings = settings;
  }

 protected:
  std::string ad_unit;
  std::optional<Core::AdContentSettings> ad_content_settings;
};

class GoogleBaseProvider : public Core::AdProviderBase {
 public:
  // Starts the SDK with the ad settings' AdMob app id, unless a provider before did.
  GoogleBaseProvider();

  // Reads the record ("DEMO": the demonstration units); the subclass reports the start.
  void ProcessParams(const std::string& json_settings) override;
  virtual GoogleAdsParams GetDemoParams() = 0;
  // The agent's adapter name; the network's name when it gives none.
  std::string GetMediationName(AdType type) override;

  std::shared_ptr<Core::IBannerAgent> GetBannerAgent() override { return nullptr; }
  std::shared_ptr<Core::IInterstitialAgent> GetInterstitialAgent() override { return nullptr; }
  std::shared_ptr<Core::IRewardedAgent> GetReweardedAgent() override { return nullptr; }
  bool TrySetBannerListener(std::shared_ptr<Core::IBannerListener>) override { return false; }
  bool TrySetInterListener(std::shared_ptr<Core::IInterstitialListener>) override { return false; }
  bool TrySetRewardedListener(std::shared_ptr<Core::IRewardedListener>) override { return false; }

  // The SDK was started, and with which app id; once per run.
  static inline engine::GameStatic<bool> initialized{false};
  static inline engine::GameStatic<std::string> APP_ID;

 protected:
  // Gives `agent` the content settings, `ad_unit` and the consent; false without an agent.
  template <class Agent>
  bool TrySetAdParams(const std::shared_ptr<Agent>& agent, const std::string& ad_unit) {
    if (!agent)
      return false;
    if (ad_content_settings)
      agent->SetAdContentSettings(*ad_content_settings);
    agent->SetAdUnit(ad_unit);
    agent->SetConsent(consent);
    return true;
  }

  GoogleAdsParams settings;
};

}  // namespace Kelvo::ADS::Adapters
