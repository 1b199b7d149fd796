/*
 * Passes the request to the registered wrapper; without one, the close runs a frame later, after
 * the caller has its false answer.
 */
#include "framework/ads_interop/ads_wrapper.h"

#include "framework/ads_interop/ads_interop.h"
#include "framework/services/next_frame_call.h"

namespace Kelvo::ADS {

bool AdsServices::ShowInterstitial() {
  if (wrapper)
    return wrapper->ShowInterstitial();
  NextFrameCall::Add(engine::Callback<void()>(&AdsInterop::InterstitialClosed));
  return false;
}

}  // namespace Kelvo::ADS
