// The contract every ad network adapter fulfils: a provider wraps one network, starts it from its
// mediation entry's parameter text, and holds one agent per ad type it serves.
//
// AdProviderBase routes each per-type call to the right agent, spreads consent to every agent,
// reports the start to the core and formats the provider's log lines as "<network> :: <text>".
// An adapter adds the parameter record, the network's start and its agents:
//
//   class DemoProvider : public AdProviderBase {
//    public:
//     static std::shared_ptr<IAdProvider> Create() { return std::make_shared<DemoProvider>(); }
//     std::string GetNetwork() override { return AdNetwork::Dummy; }
//     void ProcessParams(const std::string& json) override { ...; OnInitializedDone(); }
//     bool TrySetInterListener(std::shared_ptr<IInterstitialListener> l) override {
//       inter_ = std::make_shared<DemoInterstitial>(std::move(l));
//       return true;
//     }
//     ...
//   };
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "ads/mediation/ad_agent.h"
#include "ads/mediation/ad_listeners.h"
#include "ads/mediation/mediation_info.h"
#include "framework/ads_interop/ad_types.h"

namespace Kelvo::ADS::Core {

class IAdProvider {
 public:
  virtual ~IAdProvider() = default;
  virtual void Init(const MediationInfo& info, std::shared_ptr<IAdProviderListener> listener,
                    bool children_tagged, bool for_families) = 0;
  virtual void SetLocation(const std::string& location) = 0;
  virtual void SetConsent(bool consent) = 0;
  // Whether the provider took the request (it has an agent of that type).
  virtual bool RequestAd(AdType type, bool position_changed, bool size_changed) = 0;
  virtual void DisposeAd(AdType type) = 0;
  virtual bool IsAdReady(AdType type) = 0;
  virtual void ShowAd(AdType type) = 0;
  virtual void HideAd(AdType type) = 0;
  virtual std::string GetMediationName(AdType type) = 0;
};

// What a started provider hands the core: binds one of the core's listeners per ad type. Each
// answers whether the provider now has an agent of that type bound to the listener.
class IAdAgentFactory {
 public:
  virtual ~IAdAgentFactory() = default;
  virtual bool TrySetBannerListener(std::shared_ptr<IBannerListener> listener) = 0;
  virtual bool TrySetInterListener(std::shared_ptr<IInterstitialListener> listener) = 0;
  virtual bool TrySetRewardedListener(std::shared_ptr<IRewardedListener> listener) = 0;
};

// The highest content rating asked of a network.
enum class ContentRating { None = 0, G = 1, PG = 2, T = 3, MA = 4 };

// The child-directed settings handed to a network.
struct AdContentSettings {
  AdContentSettings(bool tagged_for_children, bool is_designed_for_families,
                    ContentRating content_rating)
      : tagged_for_children(tagged_for_children),
        is_designed_for_families(is_designed_for_families),
        content_rating(content_rating) {}

  bool tagged_for_children;
  bool is_designed_for_families;
  ContentRating content_rating;
};

class AdProviderBase : public IAdProvider,
                       public IAdAgentFactory,
                       public std::enable_shared_from_this<AdProviderBase> {
 public:
  // The settings text that asks an adapter for its built-in demonstration parameters.
  static constexpr const char* demo_id = "DEMO";

  // Reads the parameter text, starts the network and reports the start through OnInitialized
  // exactly once.
  virtual void ProcessParams(const std::string& json_settings) = 0;
  virtual std::string GetNetwork() = 0;
  virtual std::shared_ptr<IBannerAgent> GetBannerAgent() = 0;
  virtual std::shared_ptr<IInterstitialAgent> GetInterstitialAgent() = 0;
  virtual std::shared_ptr<IRewardedAgent> GetReweardedAgent() = 0;

  // "<network> :: <message>" to the provider listener's LogError or Log; nothing before Init.
  virtual void LogMessage(const std::string& message, bool error);
  // The agent of `type`: Small, Interstitial and Rewarded have one; the other types none.
  virtual std::shared_ptr<IAdAgent> GetAdAgent(AdType type);
  // The agent-side events, for adapters that report through their provider; nothing for an
  // empty agent.
  virtual void AdReadyChanged(const std::shared_ptr<AdAgent>& agent, bool ready,
                              const std::string& error);
  virtual void AdShown(const std::shared_ptr<InterstitialBaseAgent>& agent);
  virtual void AdClosed(const std::shared_ptr<InterstitialBaseAgent>& agent);
  virtual void AdCompleted(const std::shared_ptr<RewardedBaseAgent>& agent);
  // Reports the start: the provider itself is the factory, and only on success.
  virtual void OnInitialized(bool ready, const std::string& error);
  std::string GetMediationName(AdType type) override;
  void SetLocation(const std::string& country) override;
  // Passes the stored consent to every agent there is.
  virtual void UpdateConsent();
  // Runs once: a second call logs "Has already been initialized. Ignoring" and does nothing.
  void Init(const MediationInfo& info, std::shared_ptr<IAdProviderListener> listener,
            bool children_tagged, bool for_families) override;
  virtual void OnInitializedDone();
  bool IsAdReady(AdType type) override;
  bool RequestAd(AdType type, bool position_changed, bool size_changed) override;
  void ShowAd(AdType type) override;
  // Hides the banner, whatever `type` says.
  void HideAd(AdType type) override;
  // The network's name.
  virtual std::string ToString();
  void DisposeAd(AdType type) override;

  void SetConsent(bool consent) override;
  // "true" or "false".
  std::string GetConsent() const;

 protected:
  std::shared_ptr<IAdProviderListener> provider_listener() const { return listener.lock(); }

  // The provider listener, kept by Init; held weakly, as the core's record of this provider may
  // end before a network's one-instance provider does.
  std::weak_ptr<IAdProviderListener> listener;
  std::optional<AdContentSettings> ad_content_settings;
  bool consent = false;
  bool init_passed = false;
};

}  // namespace Kelvo::ADS::Core
