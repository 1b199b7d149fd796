// What the mediation core hands to a provider and its agents to hear from them: the listeners of
// one ad type's agent, and the provider's own listener for its start and its log lines.
//
// Networks may call their agents on threads of their own, and agents pass those calls straight
// on; the core's listeners (AdManagerBase::StatusListener, ProviderStatus) move every call to
// the main thread before it touches the core's state.
//
//   class MyAgent : public InterstitialBaseAgent { ... listener->OnShown(); ... };
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/ads_interop/ad_types.h"

namespace Kelvo::ADS::Core {

class IAdAgentFactory;

class IBannerListener {
 public:
  virtual ~IBannerListener() = default;
  virtual void OnLoaded() = 0;
  virtual void OnFailedToLoad(const std::string& error) = 0;
  virtual void OnClick() = 0;
  // Where and how large the banner is to be loaded.
  virtual AdPosition GetPosition() = 0;
  virtual std::optional<AdSize> GetSize() = 0;
};

class IInterstitialListener : public IBannerListener {
 public:
  virtual void OnShown() = 0;
  virtual void OnClosed() = 0;
};

class IRewardedListener : public IInterstitialListener {
 public:
  // The video was watched to its end: the reward is earned.
  virtual void OnCompleted() = 0;
};

class IAdProviderListener {
 public:
  virtual ~IAdProviderListener() = default;
  // The provider's start ended: with its agent factory on success, none on failure.
  virtual void OnInitialized(bool success, std::shared_ptr<IAdAgentFactory> factory,
                             const std::string& message) = 0;
  virtual void Log(const std::string& message) = 0;
  virtual void LogError(const std::string& message) = 0;
};

}  // namespace Kelvo::ADS::Core
