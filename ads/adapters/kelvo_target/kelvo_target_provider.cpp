/*
 * Stands in for an ad network without contacting one: it accepts parameters and listeners and
 * reports a successful start whatever the parameters hold. Each ad type has an optional slot that
 * its setter fills once. Readiness and disposal work on the slot's loaded flag, which starts false
 * and is not raised here, so mediation finds no ad ready.
 */
#include "ads/adapters/kelvo_target/kelvo_target_provider.h"

#include "ads/adapters/adapter_params.h"
#include "engine/exception.h"
#include "framework/services/utils.h"

namespace Kelvo::ADS::Adapters {
namespace {

// Throws on null while the slot's object is still being built. The optional's emplace then leaves
// the slot empty, so a later call with a real listener can still fill it.
template <class Listener>
std::shared_ptr<Listener> Required(std::shared_ptr<Listener> listener) {
  if (!listener)
    throw engine::ArgumentNullException("listener");
  return listener;
}

}  // namespace

KelvoTargetProvider::Interstitial::Interstitial(
    std::shared_ptr<Core::IInterstitialListener> listener, bool handleComplete)
    : listener(Required(std::move(listener))), handleComplete(handleComplete) {}

KelvoTargetProvider::Banner::Banner(std::shared_ptr<Core::IBannerListener> listener)
    : listener(Required(std::move(listener))) {}

std::shared_ptr<Core::IAdProvider> KelvoTargetProvider::Create() {
  return std::make_shared<KelvoTargetProvider>();
}

void KelvoTargetProvider::Init(const Core::MediationInfo& info,
                               std::shared_ptr<Core::IAdProviderListener> listener, bool, bool) {
  ServerParamsKit kit = ServerParamsKit::CreateDefault();
  if (!info.settings.empty()) {
    try {
      // The kit has no fields yet: a readable record is all it asks.
      if (!ReadRecord(info.settings))
        throw engine::ArgumentException("JSON parse error: the parameters are not a JSON object");
    } catch (const std::exception& e) {
      Utils::LogException(e, "Ads Kelvo Target");
      kit = ServerParamsKit::CreateDefault();
    }
  }
  // Set before the listener is told, so IsInitialized already answers true inside the callback.
  // The report uses shared_from_this, so the provider must be owned by a shared_ptr, as Create
  // ensures.
  settings = kit;
  if (listener)
    listener->OnInitialized(true, shared_from_this(), "");
}

// Only lowers the loaded flag. The slot and its listener stay, so the setter for that type still
// answers false afterwards.
void KelvoTargetProvider::DisposeAd(AdType type) {
  switch (type) {
    case AdType::Small:
      if (banner)
        banner->Dispose();
      break;
    case AdType::Interstitial:
      if (interstitial)
        interstitial->Dispose();
      break;
    case AdType::Rewarded:
      if (rewarded)
        rewarded->Dispose();
      break;
    default:
      break;
  }
}

bool KelvoTargetProvider::IsAdReady(AdType type) {
  switch (type) {
    case AdType::Small:
      return banner && banner->loaded;
    case AdType::Interstitial:
      return interstitial && interstitial->loaded;
    case AdType::Rewarded:
      return rewarded && rewarded->loaded;
    default:
      return false;
  }
}

bool KelvoTargetProvider::TrySetBannerListener(std::shared_ptr<Core::IBannerListener> listener) {
  // A taken slot is refused before the new listener is looked at, so a null one throws only while
  // the slot is free.
  if (banner)
    return false;
  banner.emplace(std::move(listener));
  return true;
}

bool KelvoTargetProvider::TrySetInterListener(
    std::shared_ptr<Core::IInterstitialListener> listener) {
  if (interstitial)
    return false;
  interstitial.emplace(std::move(listener), false);
  return true;
}

bool KelvoTargetProvider::TrySetRewardedListener(
    std::shared_ptr<Core::IRewardedListener> listener) {
  if (rewarded)
    return false;
  rewarded.emplace(std::move(listener), true);
  return true;
}

}  // namespace Kelvo::ADS::Adapters
