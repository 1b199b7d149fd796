// The SDK of one ad network as its adapter reaches it: the one a build with that network (or a
// test) installed, or else the network's port itself, whose calls answer as a phone without the
// SDK does: nothing loads, nothing is shown and no event comes.
//
//   std::shared_ptr<GoogleMobileAdsSdk> sdk = SdkSlot<GoogleMobileAdsSdk>::Get();
//
// Whoever hears the SDK's own events keeps the shared pointer, so the SDK outlives the
// subscriptions whatever order a new game's reset takes.
//   SdkSlot<GoogleMobileAdsSdk>::Install(std::make_shared<FakeGoogleSdk>());   // a test
#pragma once

#include <memory>
#include <utility>

#include "engine/objects/game_static.h"

namespace Kelvo::ADS::Adapters {

template <class Port>
class SdkSlot {
 public:
  static std::shared_ptr<Port> Get() {
    if (!sdk_)
      sdk_ = std::make_shared<Port>();
    return sdk_;
  }
  static void Install(std::shared_ptr<Port> sdk) { sdk_ = std::move(sdk); }

 private:
  // A new game starts without one; the first call makes the absent SDK.
  static inline engine::GameStatic<std::shared_ptr<Port>> sdk_;
};

}  // namespace Kelvo::ADS::Adapters
