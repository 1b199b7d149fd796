// The test ad provider of the editor (network "Dummy"): it "loads" banners and rewarded videos
// after a delay with a chance of failure, interstitials at once, and draws mock ads over the game
// from its own persistent object "[Editor] Ads Provider" (DummyAdsView): a labelled rectangle for
// the banner and the native ad, full-screen buttons that close or complete the rewarded video. Only
// the editor makes one; the editor's ad settings name it as their only provider.
//
//   ProviderRegistry::Register({"DummyProvider", {.network = AdNetwork::Dummy, .singleton = true},
//                               &DummyProvider::Create});
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "ads/mediation/ad_provider.h"
#include "engine/objects/object.h"
#include "framework/ads_interop/ad_types.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace Kelvo::ADS::TestProvider {

class DummyProvider : public Core::IAdProvider,
                      public Core::IAdAgentFactory,
                      public std::enable_shared_from_this<DummyProvider> {
 public:
  static constexpr const char* object_name = "[Editor] Ads Provider";

  // In the editor: a provider on a new persistent object; elsewhere none.
  static std::shared_ptr<Core::IAdProvider> Create();

  // Reports the start at once; the entry's label names the object and captions the mock ads.
  void Init(const Core::MediationInfo& info, std::shared_ptr<Core::IAdProviderListener> listener,
            bool children_tagged, bool for_families) override;
  void SetLocation(const std::string& location) override;
  void SetConsent(bool consent) override;
  // Banners and rewarded videos answer after `request_delay` seconds of real time (ready, or
  // "No Fill" with the chance `fail_percent`), interstitials at once; other types are refused.
  bool RequestAd(AdType type, bool position_changed, bool size_changed) override;
  void DisposeAd(AdType type) override { HideAd(type); }
  bool IsAdReady(AdType type) override;
  void ShowAd(AdType type) override;
  void HideAd(AdType type) override;
  std::string GetMediationName(AdType) override { return ""; }
  bool TrySetBannerListener(std::shared_ptr<Core::IBannerListener> listener) override;
  bool TrySetInterListener(std::shared_ptr<Core::IInterstitialListener> listener) override;
  bool TrySetRewardedListener(std::shared_ptr<Core::IRewardedListener> listener) override;

  // The mock full-screen buttons, as the view presses them.
  void CloseInterstitial();
  void CloseRewarded();
  void CompleteRewarded();

  float request_delay = 0;
  float fail_percent = 0;
  AdSize banner_size = AdSize::Standard_banner_320x50;
  AdPosition banner_position = AdPosition::Bottom_Centered;
  bool banner_visible = false;
  bool banner_ready = false;
  AdSize native_size = AdSize::Native_banner_minimal_320x80;
  AdPosition native_position = AdPosition::Bottom_Centered;
  bool native_visible = false;
  bool interstitial_ready = false;
  bool interstitial_visible = false;
  bool rewarded_ready = false;
  bool rewarded_visible = false;
  std::shared_ptr<Core::IBannerListener> bannerListener;
  std::shared_ptr<Core::IInterstitialListener> interstitialListener;
  std::shared_ptr<Core::IRewardedListener> rewardedListener;
  std::weak_ptr<Core::IAdProviderListener> listener;
  std::string label;

  // The object the mock ads stand on.
  engine::Handle<engine::GameObject> object;

 private:
  // After the delay: ready and loaded, or "No Fill".
  void Answer(bool* ready, Core::IBannerListener* to, bool fails);
};

}  // namespace Kelvo::ADS::TestProvider
