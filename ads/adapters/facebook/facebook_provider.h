// The Facebook Audience Network adapter (network "Facebook"): a banner, an interstitial and a
// rewarded video, each by its placement id. Every ad object is registered with one persistent
// handler object, made by the first provider that starts; the banner is placed by the adapter
// in the SDK's screen units and hidden by moving it off screen. A full-screen ad lives from its
// load until it closes; one whose screen goes without a close is reported closed, so the game
// never waits paused for it.
//
//   ProviderRegistry::Register({"FacebookProvider", {.network = AdNetwork::Facebook},
//                               &FacebookProvider::Create});
#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "ads/adapters/adapter_provider.h"
#include "ads/adapters/facebook/facebook_sdk.h"
#include "ads/adapters/sdk_event.h"
#include "ads/mediation/ad_agent.h"
#include "ads/mediation/ad_provider.h"
#include "engine/objects/game_object.h"
#include "engine/objects/game_static.h"

namespace Kelvo::ADS::Adapters {

struct FacebookParams {
  // The record of a JSON text, or the SDK's sample placements for "DEMO" in a development run;
  // none for an empty text (raises for a broken text).
  static std::optional<FacebookParams> Read(std::string_view json_settings);
  bool IsValid() const {
    return !banner_PlacementID.empty() || !inter_PlacementID.empty() || !reward_PlacementID.empty();
  }
  // "Banner Inter Reward " for the placements that are set.
  std::string GetNotEmptyParams() const;

  std::string banner_PlacementID;
  std::string inter_PlacementID;
  std::string reward_PlacementID;
};

class FacebookProvider : public AdapterProvider<FacebookProvider> {
  friend AdapterProvider;

 public:
  static constexpr const char* network = "Facebook";
  static constexpr const char* handler_name = "FacebookAdHandler";

  class BannerAgent : public Core::BannerBaseAgent,
                      public std::enable_shared_from_this<BannerAgent> {
   public:
    BannerAgent(std::shared_ptr<Core::IBannerListener> listener, std::string placement);
    // Heights 50, 90 and 250 are served ("NotSupportedSize" otherwise); a ready banner that
    // only moves is hidden and reported ready again.
    void LoadAd(bool position_changed, bool size_changed) override;
    bool IsAdReady() override;
    void ShowAd() override;
    void HideAd() override;
    void DisposeAd() override;
    // A banner on screen steps off it and comes back a second later, laid out anew.
    void OnOrientationChanged();
    // The heights the network serves: 50, 90 and 250.
    static bool IsSupportedSize(const std::optional<AdSize>& size);
    // The SDK's own size for a banner size: none, as the view is made at the banner's size.
    static std::optional<AdSize> ConvertSize(const std::optional<AdSize>& size);

    std::atomic<bool> ad_visible{false};
    std::atomic<bool> size_ok{false};

   private:
    void MoveAdOutOfScreen();
    void UpdateAd();

    const std::string placementID;
    std::shared_ptr<FacebookAdView> ad_view;
    SdkSubscriptions view_events_;
  };

  // The interstitial, and the base of the rewarded video.
  class FullScreenAgent : public Core::InterstitialBaseAgent {
   public:
    FullScreenAgent(std::shared_ptr<Core::IInterstitialListener> listener, std::string placement);
    // A new ad for each load; the one it replaces is disposed and no longer heard.
    void LoadAd(bool position_changed, bool size_changed) override;
    bool IsAdReady() override;
    void ShowAd() override;
    // A closed ad is spent: disposed, then the listener hears the close.
    void AdClosed() override;
    void DisposeAd() override;

   protected:
    virtual std::shared_ptr<FacebookFullScreenAd> MakeAd();
    virtual const char* InvalidText() const { return "Interstitial is invalid"; }
    virtual const char* DestroyedText() const {
      return "Interstitial activity destroyed without being closed first.";
    }
    // The video was watched to its end (rewarded videos only).
    virtual void Completed() {}

    const std::string placementID;

   private:
    // The ad's screen went without a close: it counts as closed.
    void ActivityDestroyed();

    std::shared_ptr<FacebookFullScreenAd> ad;
    SdkSubscriptions ad_events_;
  };

  class RewardedAgent : public FullScreenAgent, public Core::IRewardedAgent {
   public:
    RewardedAgent(std::shared_ptr<Core::IRewardedListener> listener, std::string placement);
    void AdCompleted() override;

   protected:
    std::shared_ptr<FacebookFullScreenAd> MakeAd() override;
    const char* InvalidText() const override { return "Rawarded is invalid"; }
    const char* DestroyedText() const override {
      return "Rewarded video activity destroyed without being closed first.";
    }
    void Completed() override { AdCompleted(); }
  };

  // Where a banner of `size` lies at `position` on a screen of `width` and `height` (all in
  // the SDK's units): its top-left corner.
  static std::pair<double, double> Place(AdPosition position, AdSize size, double width,
                                         double height);

  // A new provider every time; the handler object is the run's.
  static std::shared_ptr<Core::IAdProvider> Create();

  void ProcessParams(const std::string& json_settings) override;
  std::string GetNetwork() override { return network; }
  std::string GetMediationName(AdType type) override;
  // The network takes no consent.
  void UpdateConsent() override {}

  // The object every ad object is registered with; made by the first provider that starts.
  static inline engine::GameStatic<engine::Handle<engine::GameObject>> ad_handler;

 private:
  // Each agent for the record's placement of its type; none without one. (The banner follows
  // the provider's OnOrientationChanged, which nothing in this game raises.)
  std::shared_ptr<BannerAgent> MakeBanner(std::shared_ptr<Core::IBannerListener> listener);
  std::shared_ptr<FullScreenAgent> MakeInterstitial(
      std::shared_ptr<Core::IInterstitialListener> listener);
  std::shared_ptr<RewardedAgent> MakeRewarded(std::shared_ptr<Core::IRewardedListener> listener);

  std::optional<FacebookParams> settings;
  std::shared_ptr<BannerAgent> banner;
  std::shared_ptr<FullScreenAgent> interstitial;
  std::shared_ptr<RewardedAgent> rewarded;
};

}  // namespace Kelvo::ADS::Adapters
