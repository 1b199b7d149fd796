// The MobFox adapter (network "MobFox"): one provider a run with a banner and an interstitial,
// each by its inventory id, talking to the network's plug-in through the MobFox bridge. The
// provider reports its start one frame after its parameters were accepted, without waiting for
// the network. Banners are placed in density-independent units from the listener's position, the
// middle positions at the bottom.
//
//   ProviderRegistry::Register({"MobFoxProvider", {.network = AdNetwork::MobFox,
//                               .singleton = true}, &MobFoxProvider::Create});
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "ads/adapters/mobfox/mobfox_bridge.h"
#include "ads/adapters/sdk_event.h"
#include "ads/mediation/ad_agent.h"
#include "ads/mediation/ad_provider.h"
#include "engine/objects/game_static.h"

namespace Kelvo::ADS::Adapters {

struct MobFoxParams {
  // The record of a JSON text, or the demonstration ids for "DEMO" in a development run; none
  // for an empty text (raises for a broken text).
  static std::optional<MobFoxParams> Read(std::string_view json_settings);
  // At least one inventory id is set.
  bool IsValid() const;
  std::string GetNotEmptyParams() const;

  std::string banner_PublisherSiteID;
  std::string inter_PublisherSiteID;
};

class MobFoxProvider : public Core::AdProviderBase {
 public:
  static constexpr const char* network = "MobFox";

  class MobFoxAgent {
   public:
    virtual ~MobFoxAgent() = default;
    virtual void SetInventory(std::string value) { inventory = std::move(value); }
    std::string inventory;

   protected:
    // The bridge's events this agent hears, for as long as it lives.
    SdkSubscriptions bridge_events_;
  };

  class BannerAgent : public Core::BannerBaseAgent, public MobFoxAgent {
   public:
    // Follows the device's orientation monitor while it lives.
    explicit BannerAgent(std::shared_ptr<Core::IBannerListener> listener);
    ~BannerAgent() override;
    bool IsAdReady() override { return ad_ready; }
    // "SizeOrPositionError" without a size; otherwise asks the plug-in for a banner at its place,
    // hidden until shown.
    void LoadAd(bool position_changed, bool size_changed) override;
    void ShowAd() override;
    void HideAd() override;
    void DisposeAd() override;
    // The screen turned: the banner goes and the manager asks for a new one.
    void OnOrientationChanged();
  };

  class InterstitialAgent : public Core::InterstitialBaseAgent, public MobFoxAgent {
   public:
    explicit InterstitialAgent(std::shared_ptr<Core::IInterstitialListener> listener);
    bool IsAdReady() override { return ad_ready; }
    void LoadAd(bool position_changed, bool size_changed) override;
    void ShowAd() override;
    void DisposeAd() override {}
    void AdClosed() override;
  };

  // (left, top) of a banner w units wide for `position`: the right edge and the bottom as the
  // plug-in takes them, the screen's width and height.
  static std::pair<int, int> PlaceOf(AdPosition position, int w);

  // The one provider; none once it exists.
  static std::shared_ptr<Core::IAdProvider> Create();

  void ProcessParams(const std::string& json_settings) override;
  std::string GetNetwork() override { return network; }
  std::string GetMediationName(AdType) override { return "3.5.0"; }
  void UpdateConsent() override {}
  bool TrySetBannerListener(std::shared_ptr<Core::IBannerListener> listener) override;
  bool TrySetInterListener(std::shared_ptr<Core::IInterstitialListener> listener) override;
  bool TrySetRewardedListener(std::shared_ptr<Core::IRewardedListener>) override { return false; }
  std::shared_ptr<Core::IBannerAgent> GetBannerAgent() override { return banner; }
  std::shared_ptr<Core::IInterstitialAgent> GetInterstitialAgent() override { return interstitial; }
  std::shared_ptr<Core::IRewardedAgent> GetReweardedAgent() override { return nullptr; }

  static inline engine::GameStatic<std::shared_ptr<MobFoxProvider>> instance;
  static inline engine::GameStatic<engine::Handle<MobFox>> mobfoxSDK;

 private:
  std::shared_ptr<BannerAgent> banner;
  std::shared_ptr<InterstitialAgent> interstitial;
  MobFoxParams settings;
};

}  // namespace Kelvo::ADS::Adapters
