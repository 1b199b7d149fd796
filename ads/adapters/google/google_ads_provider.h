// The AdMob adapter for banners and interstitials (network "AdMob").
//
// The banner agent makes a banner view for its ad unit at the manager's size and place, loads it
// hidden (the manager shows it) and makes a new one when the size changes; the interstitial
// agent makes a new interstitial for each load, the one it replaces destroyed and no longer
// heard. The start succeeds when either ad unit is given.
//
//   ProviderRegistry::Register({"GoogleAdsProvider", {.network = AdNetwork::Admob},
//                               &GoogleAdsProvider::Create});
#pragma once

#include <memory>
#include <string>

#include "ads/adapters/adapter_provider.h"
#include "ads/adapters/google/google_base_provider.h"
#include "ads/adapters/google/google_sdk.h"
#include "ads/adapters/sdk_event.h"
#include "ads/mediation/ad_agent.h"

namespace Kelvo::ADS::Adapters {

class GoogleAdsProvider : public AdapterProvider<GoogleAdsProvider, GoogleBaseProvider> {
  friend AdapterProvider;

 public:
  static constexpr const char* network = "AdMob";

  class BannerAgent : public Core::BannerBaseAgent, public GoogleAdAgent {
   public:
    explicit BannerAgent(std::shared_ptr<Core::IBannerListener> listener);
    bool IsAdReady() override;
    // A new view when the size changed or no banner is ready or loading; a ready banner is
    // reported ready again (a position change alone does not reload).
    void LoadAd(bool position_changed, bool size_changed) override;
    void ShowAd() override;
    void HideAd() override;
    void DisposeAd() override;
    // Drops a banner laid out for the old orientation, so the manager asks for a new one.
    void OnOrientationChanged();
    std::string GetMediationName() override;

   private:
    std::shared_ptr<GoogleBannerView> banner;
    SdkSubscriptions banner_events_;
  };

  class InterstitialAgent : public Core::InterstitialBaseAgent, public GoogleAdAgent {
   public:
    explicit InterstitialAgent(std::shared_ptr<Core::IInterstitialListener> listener);
    bool IsAdReady() override;
    void LoadAd(bool position_changed, bool size_changed) override;
    void ShowAd() override;
    void DisposeAd() override;
    void AdShown() override;
    // The shown interstitial is spent: not ready, then the listener hears the close.
    void AdClosed() override;
    std::string GetMediationName() override;

   private:
    // Destroys the interstitial, no longer heard; a failure is logged.
    void Forget();

    std::shared_ptr<GoogleInterstitialAd> interstitial;
    SdkSubscriptions interstitial_events_;
  };

  // A new provider every time.
  static std::shared_ptr<Core::IAdProvider> Create();

  // The base step, then the start: it succeeds when a banner or interstitial unit is given.
  void ProcessParams(const std::string& json_settings) override;
  std::string GetNetwork() override { return network; }
  GoogleAdsParams GetDemoParams() override;

 private:
  // Each agent with the record's unit of its type, the content settings and the consent; there
  // is no rewarded video. (The banner follows the provider's OnOrientationChanged, which nothing
  // in this game raises.)
  std::shared_ptr<BannerAgent> MakeBanner(std::shared_ptr<Core::IBannerListener> listener);
  std::shared_ptr<InterstitialAgent> MakeInterstitial(
      std::shared_ptr<Core::IInterstitialListener> listener);

  std::shared_ptr<BannerAgent> banner;
  std::shared_ptr<InterstitialAgent> interstitial;
};

}  // namespace Kelvo::ADS::Adapters
