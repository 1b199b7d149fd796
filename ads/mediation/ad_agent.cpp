/*
 * Turns an ad network's events into calls on the one listener an agent is built with, and keeps
 * the ready and loading flags. LoadAd raises the loading flag; AdReadyChanged lowers it and stores
 * the readiness before the listener hears the outcome. The interstitial and rewarded layers hold
 * no listener of their own but cast the base's down to their kind.
 */
#include "ads/mediation/ad_agent.h"

#include <utility>

#include "engine/exception.h"

namespace Kelvo::ADS::Core {
namespace {

// Runs inside the constructor's initialiser list, so an agent without a listener never comes to
// exist and the methods below call it unchecked.
std::shared_ptr<IBannerListener> Required(std::shared_ptr<IBannerListener> listener) {
  if (!listener) {
    throw engine::ArgumentNullException("listener",
                                        "You are not allowed to create AdAgent without listener");
  }
  return listener;
}

}  // namespace

AdAgent::AdAgent(std::shared_ptr<IBannerListener> listener)
    : listener(Required(std::move(listener))) {}

void AdAgent::SetConsent(bool value) {
  consent = value;
}

void AdAgent::AdReadyChanged(bool ready, const std::string& error) {
  // Read before the next line overwrites it: after reports of true and then false,
  // previous_ad_state is true and ad_ready false.
  previous_ad_state = ad_ready.load();
  ad_ready = ready;
  ad_loading = false;
  OnAdReadyChanged(ready, error);
}

void AdAgent::OnAdReadyChanged(bool ready, const std::string& error) {
  if (ready)
    listener->OnLoaded();
  else
    listener->OnFailedToLoad(error);
}

void AdAgent::AdClicked() {
  listener->OnClick();
}

void AdAgent::LoadAd(bool, bool) {
  ad_loading = true;
}

InterstitialBaseAgent::InterstitialBaseAgent(std::shared_ptr<IInterstitialListener> listener)
    : AdAgent(std::move(listener)) {}

IInterstitialListener& InterstitialBaseAgent::interstitial_listener() const {
  // The constructor took an interstitial listener, so the one field holds one.
  return static_cast<IInterstitialListener&>(*listener);
}

void InterstitialBaseAgent::AdShown() {
  interstitial_listener().OnShown();
}

void InterstitialBaseAgent::AdClosed() {
  // Refreshed first, so that whatever the listener does on the close already sees the new flag.
  ad_ready = IsAdReady();
  interstitial_listener().OnClosed();
}

RewardedBaseAgent::RewardedBaseAgent(std::shared_ptr<IRewardedListener> listener)
    : InterstitialBaseAgent(std::move(listener)) {}

void RewardedBaseAgent::AdCompleted() {
  // The cast is unchecked; it holds because this class's constructor accepts nothing less than an
  // IRewardedListener.
  static_cast<IRewardedListener&>(interstitial_listener()).OnCompleted();
}

}  // namespace Kelvo::ADS::Core
