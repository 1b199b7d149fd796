// The listener objects the edition's ad layer hands the SDK with each load and show. Each holds
// the layer it reports to (as a handle, so a layer gone meanwhile hears nothing) and its kind
// number; the SDK calls them on its own thread, and each call moves to the main thread through
// the next-frame queue before it writes a log line or touches the layer.
//
//   sdk.LoadExpressBanner(request, EditionListeners::ExpressLoad(this, DarvoSdk::kBanner));
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "ads/sdk/edition_ad_sdk.h"

namespace Kelvo::ADS {

class DarvoSdk;

namespace EditionListeners {

// "feed" (0), "banner" (1) or "interstitial" (2).
std::string KindName(int kind);
// Runs `work` on the main thread at the next frame step; safe from any thread.
void Post(std::function<void()> work);

std::shared_ptr<Sdk::ExpressLoadListener> ExpressLoad(DarvoSdk* sdk, int kind);
std::shared_ptr<Sdk::ExpressInteractionListener> ExpressInteraction(DarvoSdk* sdk, int kind);
std::shared_ptr<Sdk::DislikeListener> Dislike(DarvoSdk* sdk, int kind);
std::shared_ptr<Sdk::VideoLoadListener> FullScreenLoad(DarvoSdk* sdk, int slot);
std::shared_ptr<Sdk::VideoInteractionListener> FullScreenInteraction(DarvoSdk* sdk, int slot);
std::shared_ptr<Sdk::VideoLoadListener> RewardLoad(DarvoSdk* sdk);
std::shared_ptr<Sdk::VideoInteractionListener> RewardInteraction(DarvoSdk* sdk);
// `kind` is kept; nothing reads it.
std::shared_ptr<Sdk::DownloadListener> Download(int kind);
std::shared_ptr<Sdk::SplashLoadListener> SplashLoad(DarvoSdk* sdk);
std::shared_ptr<Sdk::SplashInteractionListener> SplashInteraction(DarvoSdk* sdk);

}  // namespace EditionListeners
}  // namespace Kelvo::ADS
