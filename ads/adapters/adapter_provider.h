// The provider plumbing every network adapter shares, written once: the three listener setters,
// the three agent getters, and the provider's OnOrientationChanged event that its banner agent
// follows. An adapter derives from AdapterProvider<itself> (or <itself, its own base>, for a
// family base under AdProviderBase such as GoogleBaseProvider), keeps the agent of each ad type it
// serves in a member named after the type, and lets its base reach them (without the friend, the
// base sees no member and every setter answers false):
//
//   class KidozProvider : public AdapterProvider<KidozProvider> {
//     friend AdapterProvider;
//     ...
//    private:
//     std::shared_ptr<BannerAgent> banner;
//     std::shared_ptr<InterstitialAgent> interstitial;
//     std::shared_ptr<RewardedAgent> rewarded;
//   };
//
// A setter makes the agent of its type around the core's listener, keeps it in place of the one
// before and answers true; a getter answers the kept agent. An agent is made from the listener
// alone, unless the adapter gives a maker (MakeBanner, MakeInterstitial, MakeRewarded) for an
// agent that needs more, or for a type it serves only when its parameters name it: a maker that
// answers none makes the setter answer false and leaves the kept agent as it was. A type with no
// member is one the adapter never serves: its setter answers false and its getter none.
//
//   std::shared_ptr<InterstitialAgent> MakeInterstitial(
//       std::shared_ptr<Core::IInterstitialListener> listener) {
//     if (settings.inter_SlotID == 0)
//       return nullptr;
//     return std::make_shared<InterstitialAgent>(std::move(listener), settings.inter_SlotID);
//   }
//
// A kept banner agent that has an OnOrientationChanged() follows the provider's event, and one
// replaced is heard no more. Nothing raises the event unless the adapter connects it to the
// device's orientation monitor (FollowDeviceOrientation).
#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "ads/adapters/sdk_event.h"
#include "ads/mediation/ad_listeners.h"
#include "ads/mediation/ad_provider.h"
#include "ads/sdk/device_orientation_monitor.h"
#include "engine/callback.h"

namespace Kelvo::ADS::Adapters {

template <class Provider, class Base = Core::AdProviderBase>
class AdapterProvider : public Base {
 public:
  ~AdapterProvider() override {
    if (follows_device_)
      DeviceOrientationMonitor::RemoveListener(RaiseOnTurn());
  }

  bool TrySetBannerListener(std::shared_ptr<Core::IBannerListener> listener) override {
    if constexpr (requires(Provider & p) { p.banner; }) {
      using Agent = typename std::remove_reference_t<decltype(self().banner)>::element_type;
      std::shared_ptr<Agent> agent;
      if constexpr (requires(Provider & p, std::shared_ptr<Core::IBannerListener> l) {
                      p.MakeBanner(std::move(l));
                    })
        agent = self().MakeBanner(std::move(listener));
      else
        agent = std::make_shared<Agent>(std::move(listener));
      if (!agent)
        return false;
      orientation_events_.RemoveAll();
      self().banner = agent;
      if constexpr (requires(Agent & a) { a.OnOrientationChanged(); }) {
        orientation_events_.Add(OnOrientationChanged, [weak = std::weak_ptr<Agent>(agent)] {
          if (const std::shared_ptr<Agent> kept = weak.lock())
            kept->OnOrientationChanged();
        });
      }
      return true;
    } else {
      return false;
    }
  }

  bool TrySetInterListener(std::shared_ptr<Core::IInterstitialListener> listener) override {
    if constexpr (requires(Provider & p) { p.interstitial; }) {
      using Agent = typename std::remove_reference_t<decltype(self().interstitial)>::element_type;
      std::shared_ptr<Agent> agent;
      if constexpr (requires(Provider & p, std::shared_ptr<Core::IInterstitialListener> l) {
                      p.MakeInterstitial(std::move(l));
                    })
        agent = self().MakeInterstitial(std::move(listener));
      else
        agent = std::make_shared<Agent>(std::move(listener));
      if (!agent)
        return false;
      self().interstitial = std::move(agent);
      return true;
    } else {
      return false;
    }
  }

  bool TrySetRewardedListener(std::shared_ptr<Core::IRewardedListener> listener) override {
    if constexpr (requires(Provider & p) { p.rewarded; }) {
      using Agent = typename std::remove_reference_t<decltype(self().rewarded)>::element_type;
      std::shared_ptr<Agent> agent;
      if constexpr (requires(Provider & p, std::shared_ptr<Core::IRewardedListener> l) {
                      p.MakeRewarded(std::move(l));
                    })
        agent = self().MakeRewarded(std::move(listener));
      else
        agent = std::make_shared<Agent>(std::move(listener));
      if (!agent)
        return false;
      self().rewarded = std::move(agent);
      return true;
    } else {
      return false;
    }
  }

  std::shared_ptr<Core::IBannerAgent> GetBannerAgent() override {
    if constexpr (requires(Provider & p) { p.banner; })
      return self().banner;
    else
      return nullptr;
  }

  std::shared_ptr<Core::IInterstitialAgent> GetInterstitialAgent() override {
    if constexpr (requires(Provider & p) { p.interstitial; })
      return self().interstitial;
    else
      return nullptr;
  }

  std::shared_ptr<Core::IRewardedAgent> GetReweardedAgent() override {
    if constexpr (requires(Provider & p) { p.rewarded; })
      return self().rewarded;
    else
      return nullptr;
  }

  // A turn of the screen, for the kept banner agent to lay its banner out anew.
  SdkEvent<> OnOrientationChanged;

 protected:
  // Raises OnOrientationChanged at each turn the device's orientation monitor reports, for as
  // long as the provider lives.
  void FollowDeviceOrientation() {
    if (follows_device_)
      return;
    follows_device_ = true;
    DeviceOrientationMonitor::AddListener(RaiseOnTurn());
  }

 private:
  Provider& self() { return static_cast<Provider&>(*this); }
  void RaiseOrientationChanged() { OnOrientationChanged.Raise(); }
  engine::Callback<void()> RaiseOnTurn() {
    return engine::Callback<void()>(this, &AdapterProvider::RaiseOrientationChanged);
  }

  SdkSubscriptions orientation_events_;
  bool follows_device_ = false;
};

}  // namespace Kelvo::ADS::Adapters
