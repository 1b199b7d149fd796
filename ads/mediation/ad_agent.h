// Agents: the small objects through which a provider loads, shows, hides and disposes one ad
// type's ad, and which turn the network's events into listener calls.
//
// The bases keep the ready and loading flags (atomic, as networks report from their own threads)
// and pass every event on to the listener the core gave; an adapter derives its agents from them
// and starts the network's work in LoadAd and ShowAd.
//
//   class DemoInterstitial : public InterstitialBaseAgent {
//    public:
//     using InterstitialBaseAgent::InterstitialBaseAgent;
//     void LoadAd(bool p, bool s) override { AdAgent::LoadAd(p, s); network.Load(...); }
//     void ShowAd() override { network.Show(); }
//     bool IsAdReady() override { return ad_ready; }
//     void DisposeAd() override {}
//   };
//   // the network's "loaded" event:  agent->AdReadyChanged(true, "");
#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "ads/mediation/ad_listeners.h"

namespace Kelvo::ADS::Core {

class IAdAgent {
 public:
  virtual ~IAdAgent() = default;
  virtual void AdReadyChanged(bool ready, const std::string& error) = 0;
  virtual void AdClicked() = 0;
  virtual void LoadAd(bool position_changed, bool size_changed) = 0;
  virtual void ShowAd() = 0;
  virtual bool IsAdReady() = 0;
  virtual std::string GetMediationName() = 0;
  virtual void DisposeAd() = 0;
  virtual void SetConsent(bool consent) = 0;
};

class IBannerAgent : public virtual IAdAgent {
 public:
  virtual void HideAd() = 0;
};

class IInterstitialAgent : public virtual IAdAgent {
 public:
  virtual void AdClosed() = 0;
  virtual void AdShown() = 0;
};

class IRewardedAgent : public virtual IInterstitialAgent {
 public:
  virtual void AdCompleted() = 0;
};

// The base of every agent. It never catches: the core catches around its calls.
class AdAgent : public virtual IAdAgent {
 public:
  // Raises ArgumentNullException for "listener" without a listener.
  explicit AdAgent(std::shared_ptr<IBannerListener> listener);

  void SetConsent(bool consent) override;
  // Keeps the readiness before the change, stores the new one, ends the load, then
  // OnAdReadyChanged.
  void AdReadyChanged(bool ready, const std::string& error) override;
  // Tells the listener: loaded when ready, failed with `error` otherwise.
  virtual void OnAdReadyChanged(bool ready, const std::string& error);
  void AdClicked() override;
  // Marks a load under way; adapters start the network's load after calling this.
  void LoadAd(bool position_changed, bool size_changed) override;
  std::string GetMediationName() override { return ""; }

  // Whether the user consented to personalised ads; adapters read it when they build requests.
  std::atomic<bool> consent{true};
  std::atomic<bool> previous_ad_state{false};
  std::atomic<bool> ad_ready{false};
  std::atomic<bool> ad_loading{false};

 protected:
  // The core's listener, never empty; an interstitial agent's is an IInterstitialListener and a
  // rewarded agent's an IRewardedListener.
  const std::shared_ptr<IBannerListener> listener;
};

class BannerBaseAgent : public AdAgent, public IBannerAgent {
 public:
  using AdAgent::AdAgent;
};

class InterstitialBaseAgent : public AdAgent, public virtual IInterstitialAgent {
 public:
  explicit InterstitialBaseAgent(std::shared_ptr<IInterstitialListener> listener);

  void AdShown() override;
  // The network decides whether another ad is still loaded; then the listener hears the close.
  void AdClosed() override;

 protected:
  IInterstitialListener& interstitial_listener() const;
};

class RewardedBaseAgent : public InterstitialBaseAgent, public IRewardedAgent {
 public:
  explicit RewardedBaseAgent(std::shared_ptr<IRewardedListener> listener);

  void AdCompleted() override;
};

}  // namespace Kelvo::ADS::Core
