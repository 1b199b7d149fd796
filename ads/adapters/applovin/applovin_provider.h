// The AppLovin adapter (network "AppLovin"): banners, interstitials and rewarded videos, each by
// a zone id. The SDK runs once per run under one SDK key, shared by every provider; a provider
// with another key cannot start. Each zone has at most one agent, found again by the zone the
// SDK's event texts end with. A banner on screen is checked to have been drawn within a second
// and is reloaded about every half a minute (game time).
//
//   ProviderRegistry::Register({"AppLovinProvider", {.network = AdNetwork::Applovin},
//                               &AppLovinProvider::Create});
#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "ads/adapters/adapter_provider.h"
#include "ads/adapters/applovin/applovin_sdk.h"
#include "ads/adapters/sdk_event.h"
#include "ads/mediation/ad_agent.h"
#include "ads/mediation/ad_provider.h"
#include "engine/objects/component.h"
#include "engine/objects/game_static.h"
#include "engine/time/routine.h"

namespace Kelvo::ADS::Adapters {

struct AppLovinParams {
  // The record of a JSON text, or the demonstration one for "DEMO" in a development run; none
  // for an empty text (raises for a broken text).
  static std::optional<AppLovinParams> Read(std::string_view json_settings);
  bool IsValid() const;

  std::string SDK_KEY;
  std::string banner_zoneID;
  std::string inter_zoneID;
  std::string reward_zoneID;
};

class AppLovinProvider : public AdapterProvider<AppLovinProvider> {
  friend AdapterProvider;

 public:
  static constexpr const char* network = "AppLovin";
  static constexpr const char* listener_name = "[Applovin]EventLisntener";
  // The one banner size the network serves.
  static constexpr AdSize supported_size = AdSize::Standard_banner_320x50;

  // An agent for one zone; raises ArgumentNullException("zoneID") for an empty one.
  class AppLovinAgent : public Core::AdAgent {
   public:
    AppLovinAgent(std::shared_ptr<Core::IBannerListener> listener, std::string zone);
    virtual void AdShown() {}
    virtual void AdCompleted() {}
    virtual void AdClosed() {}
    const std::string& GetZoneID() const { return zoneID; }

   protected:
    const std::string zoneID;
  };

  class BannerAgent : public AppLovinAgent,
                      public Core::IBannerAgent,
                      public std::enable_shared_from_this<BannerAgent> {
   public:
    // Seconds on air before a fresh banner is asked for.
    static constexpr int banner_refresh_interval = 30;

    using AppLovinAgent::AppLovinAgent;
    ~BannerAgent() override;
    // Puts the banner on air and asks the SDK to show it.
    void RenderAd();
    // Asks the SDK for a fresh banner of the zone.
    void RequestAd();
    // The SDK reported the banner drawn.
    bool IsVisible() const { return is_visible > 0; }
    // A refreshed banner that arrives while on air is shown at once, unheard by the listener.
    void AdReadyChanged(bool ready, const std::string& error) override;
    void LoadAd(bool position_changed, bool size_changed) override;
    void ShowAd() override;
    bool IsAdReady() override { return size_ok && ad_ready; }
    void DisposeAd() override { HideAd(); }
    void HideAd() override;
    // The SDK drew the banner, or took it away.
    void AdShown() override { is_visible = 1; }
    void AdClosed() override { is_visible = -1; }
    void OnOrientationChanged();
    void SetOnAir(bool value);

    std::atomic<bool> size_ok{false};
    std::atomic<bool> on_air{false};
    std::atomic<int> on_air_time{0};
    // -1 hidden, 0 asked to show, 1 drawn (the SDK said so).
    std::atomic<int> is_visible{-1};

   private:
    engine::RoutineHandle refresh_timer;
  };

  class InterstitialAgent : public AppLovinAgent, public virtual Core::IInterstitialAgent {
   public:
    InterstitialAgent(std::shared_ptr<Core::IInterstitialListener> listener, std::string zone);
    void LoadAd(bool position_changed, bool size_changed) override;
    bool IsAdReady() override;
    void ShowAd() override;
    void DisposeAd() override {}
    void AdShown() override;
    void AdClosed() override;

   protected:
    Core::IInterstitialListener& full_screen_listener() const;
  };

  class RewardedAgent : public InterstitialAgent, public Core::IRewardedAgent {
   public:
    RewardedAgent(std::shared_ptr<Core::IRewardedListener> listener, std::string zone);
    void LoadAd(bool position_changed, bool size_changed) override;
    bool IsAdReady() override;
    void ShowAd() override;
    void AdCompleted() override;
  };

  // The SDK's position codes for an ad position: x and y.
  static std::pair<float, float> ConvertPosition(AdPosition position);
  // Whether the screen may turn by itself both to a sideways and to an upright orientation.
  static bool CanChangeOrientation();

  // The zones taken for one ad type, by zone.
  using Container = std::map<std::string, std::shared_ptr<AppLovinAgent>>;
  // The registry of `type`; none for a type the network does not serve.
  static Container* GetContainer(AdType type);

  // A new provider every time; the SDK and the zones are the run's.
  static std::shared_ptr<Core::IAdProvider> Create();
  // An event text of the SDK, as the listener object hears it: to the agent of its zone.
  static void OnEventReceived(const std::string& text);

  void ProcessParams(const std::string& json_settings) override;
  std::string GetNetwork() override { return network; }
  // The consent goes to the SDK from the provider that started it.
  void UpdateConsent() override;

  // The run's SDK key and the zones taken.
  static inline engine::GameStatic<std::string> SDK_KEY;
  static inline engine::GameStatic<Container> banner_agents;
  static inline engine::GameStatic<Container> interstitial_agents;
  static inline engine::GameStatic<Container> rewarded_agents;

 private:
  // Each agent for the record's zone of its type, registered under it; none without a record,
  // for an empty zone, or for a zone another provider took. (The banner follows the provider's
  // OnOrientationChanged, which nothing in this game raises.)
  std::shared_ptr<BannerAgent> MakeBanner(std::shared_ptr<Core::IBannerListener> listener);
  std::shared_ptr<InterstitialAgent> MakeInterstitial(
      std::shared_ptr<Core::IInterstitialListener> listener);
  std::shared_ptr<RewardedAgent> MakeRewarded(std::shared_ptr<Core::IRewardedListener> listener);

  std::optional<AppLovinParams> settings;
  bool first_instance = false;
  std::shared_ptr<BannerAgent> banner;
  std::shared_ptr<InterstitialAgent> interstitial;
  std::shared_ptr<RewardedAgent> rewarded;
};

// The persistent object the SDK sends its event texts to.
class AppLovinEventListener : public engine::Component {
 public:
  void onAppLovinEventReceived(const std::string& text) { AppLovinProvider::OnEventReceived(text); }
  const engine::NamedMethods* namedMethods() const override;
};

}  // namespace Kelvo::ADS::Adapters
