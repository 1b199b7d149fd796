// The maker's own placeholder provider (network "KelvoTarget"), the fallback the remote rules add
// to every order: it starts at once and takes one listener of each ad type, but never loads an
// ad, so nothing is ever shown from it.
//
//   ProviderRegistry::Register({"KelvoTargetProvider", {.network = AdNetwork::KelvoTarget},
//                               &KelvoTargetProvider::Create});
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "ads/mediation/ad_provider.h"

namespace Kelvo::ADS::Adapters {

// The placeholder's parameters: none so far.
struct ServerParamsKit {
  static ServerParamsKit CreateDefault() { return {}; }
};

class KelvoTargetProvider : public Core::IAdProvider,
                            public Core::IAdAgentFactory,
                            public std::enable_shared_from_this<KelvoTargetProvider> {
 public:
  // A full-screen placeholder; `handleComplete` for the rewarded one.
  struct Interstitial {
    Interstitial(std::shared_ptr<Core::IInterstitialListener> listener, bool handleComplete);
    void Show() {}
    void Dispose() { loaded = false; }

    std::shared_ptr<Core::IInterstitialListener> listener;
    bool handleComplete;
    bool loaded = false;
  };

  struct Banner {
    explicit Banner(std::shared_ptr<Core::IBannerListener> listener);
    void OnBannerClick() { listener->OnClick(); }
    void OnDurationDone() {}
    void Dispose() { loaded = false; }

    std::shared_ptr<Core::IBannerListener> listener;
    bool loaded = false;
    float update_rate = 30;
  };

  // A new provider every time.
  static std::shared_ptr<Core::IAdProvider> Create();

  // Reads the kit from the entry's parameters (an unreadable text is logged and the default kit
  // taken) and reports the start at once.
  void Init(const Core::MediationInfo& info, std::shared_ptr<Core::IAdProviderListener> listener,
            bool children_tagged, bool for_families) override;
  void SetLocation(const std::string&) override {}
  void SetConsent(bool) override {}
  bool RequestAd(AdType, bool, bool) override { return false; }
  void DisposeAd(AdType type) override;
  bool IsAdReady(AdType type) override;
  void ShowAd(AdType) override {}
  void HideAd(AdType) override {}
  std::string GetMediationName(AdType) override { return "1.0"; }
  // Each takes the first listener of its type only.
  bool TrySetBannerListener(std::shared_ptr<Core::IBannerListener> listener) override;
  bool TrySetInterListener(std::shared_ptr<Core::IInterstitialListener> listener) override;
  bool TrySetRewardedListener(std::shared_ptr<Core::IRewardedListener> listener) override;
  bool IsInitialized() const { return settings.has_value(); }

 private:
  std::optional<ServerParamsKit> settings;
  std::optional<Interstitial> interstitial;
  std::optional<Interstitial> rewarded;
  std::optional<Banner> banner;
};

}  // namespace Kelvo::ADS::Adapters
