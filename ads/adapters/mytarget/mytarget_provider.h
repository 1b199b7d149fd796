// The myTarget adapter (network "myTarget"): a banner, an interstitial and a rewarded video, each
// served only when its slot number is set. It starts at once; the content settings' child flag
// becomes the SDK's age restriction and the consent its user consent. Banners come in the SDK's
// three sizes (320x50, 300x250, 728x90) and are placed in density-independent units from the
// listener's position; the middle positions lie at the bottom and Undefined at the top left.
//
//   ProviderRegistry::Register({"MyTargetProvider", {.network = AdNetwork::MyTarget},
//                               &MyTargetProvider::Create});
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "ads/adapters/adapter_provider.h"
#include "ads/adapters/density_screen.h"
#include "ads/adapters/mytarget/mytarget_sdk.h"
#include "ads/adapters/sdk_event.h"
#include "ads/mediation/ad_agent.h"
#include "ads/mediation/ad_provider.h"

namespace Kelvo::ADS::Adapters {

struct MyTargetParams {
  // The record of a JSON text, or the demonstration slots for "DEMO" in a development run; none
  // for an empty text (raises for a broken text or a slot that is not a whole number).
  static std::optional<MyTargetParams> Read(std::string_view json_settings);
  // At least one slot is set.
  bool IsValid() const;
  // "[ BannerID InterID RewardedID  ]" when a slot is set, "[ ]" otherwise.
  std::string GetNotEmptyParams() const;

  uint32_t banner_SlotID = 0;
  uint32_t inter_SlotID = 0;
  uint32_t reward_SlotID = 0;
};

class MyTargetProvider : public AdapterProvider<MyTargetProvider> {
  friend AdapterProvider;

 public:
  static constexpr const char* network = "myTarget";

  class BannerAgent : public Core::BannerBaseAgent {
   public:
    BannerAgent(std::shared_ptr<Core::IBannerListener> listener, uint32_t slot);
    // A new view when resized or not ready (the SDK's three sizes only); a ready banner only
    // moves, when moved, and reports ready again.
    void LoadAd(bool position_changed, bool size_changed) override;
    void ShowAd() override;
    void HideAd() override;
    bool IsAdReady() override { return ad_ready; }
    void DisposeAd() override;
    // Places the view for the listener's position.
    void UpdatePosition();
    // A turned screen places the view again.
    void OnOrientationChanged() { UpdatePosition(); }

    virtual void OnAdClicked();
    virtual void OnAdLoadFailded(const std::string& message);
    virtual void OnAdLoadCompleted();

    const uint32_t slotId;
    std::shared_ptr<MyTargetView> myTargetView;

   private:
    SdkSubscriptions view_events_;
  };

  class InterstitialAgent : public Core::InterstitialBaseAgent {
   public:
    InterstitialAgent(std::shared_ptr<Core::IInterstitialListener> listener, uint32_t slot);
    // A new SDK interstitial for each load; the one it replaces is disposed and no longer heard.
    void LoadAd(bool position_changed, bool size_changed) override;
    bool IsAdReady() override { return interstitialAd && isReady; }
    void ShowAd() override;
    void DisposeAd() override;

    virtual void OnAdClicked() { AdClicked(); }
    virtual void OnAdDismissed();
    virtual void OnAdLoadCompleted();
    virtual void OnAdLoadFailed(const std::string& message);
    virtual void OnAdDisplayed() { AdShown(); }
    virtual void OnAdVideoCompleted() {}

    std::atomic<bool> isReady{false};
    std::shared_ptr<MyTargetInterstitialAd> interstitialAd;
    const uint32_t slotID;

   private:
    SdkSubscriptions ad_events_;
  };

  class RewardedAgent : public InterstitialAgent, public Core::IRewardedAgent {
   public:
    RewardedAgent(std::shared_ptr<Core::IRewardedListener> listener, uint32_t slot);
    void OnAdVideoCompleted() override { AdCompleted(); }
    void AdCompleted() override;
  };

  // (x, y) of a view w by h units for `position` on the current screen.
  static std::pair<int, int> PlaceOf(AdPosition position, int w, int h);

  // Its banner follows the device's orientation monitor.
  MyTargetProvider() { FollowDeviceOrientation(); }
  // A new provider every time.
  static std::shared_ptr<Core::IAdProvider> Create();

  void ProcessParams(const std::string& json_settings) override;
  std::string GetNetwork() override { return network; }
  // The SDK's version, whatever the type.
  std::string GetMediationName(AdType) override;
  // The SDK's user consent; the agents' own flags stay.
  void UpdateConsent() override;
  // Each answers false while its slot is 0; a second call replaces the agent.

 private:
  // Each agent for the record's slot of its type; none while that slot is 0.
  std::shared_ptr<BannerAgent> MakeBanner(std::shared_ptr<Core::IBannerListener> listener);
  std::shared_ptr<InterstitialAgent> MakeInterstitial(
      std::shared_ptr<Core::IInterstitialListener> listener);
  std::shared_ptr<RewardedAgent> MakeRewarded(std::shared_ptr<Core::IRewardedListener> listener);

  MyTargetParams settings;
  std::shared_ptr<BannerAgent> banner;
  std::shared_ptr<InterstitialAgent> interstitial;
  std::shared_ptr<RewardedAgent> rewarded;
};

}  // namespace Kelvo::ADS::Adapters
