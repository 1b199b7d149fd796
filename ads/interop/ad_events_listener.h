// Which network last reported which ad type available, from the facade's status notices; the
// ads wrapper answers from it while no ads manager stands behind the facade.
//
//   AdEventsListener::StaticAwake();   // subscribes to AdsInterop::OnStatusChanged
//   AdEventsListener::AdEvent(AdType::Interstitial, "AdMob", true);
//   AdEventsListener::GetSrcReady(AdType::Interstitial);   // true
#pragma once

#include <map>
#include <string>

#include "engine/objects/game_static.h"
#include "framework/ads_interop/ad_types.h"
#include "framework/services/safe_event.h"

namespace Kelvo::ADS {

class AdEventsListener {
 public:
  using AdEventSignature = void(const std::string& label, AdType type, bool available);

  static void StaticAwake();
  // Stores `available` under `label` for `type`, then raises OnAdEvent.
  static void AdEvent(AdType type, const std::string& label, bool available);
  // The networks' flags for `type` (made when missing).
  static std::map<std::string, bool>& GetAdReady(AdType type);
  // Whether any network reported `type` available.
  static bool GetSrcReady(AdType type);

  static inline engine::GameStatic<std::map<AdType, std::map<std::string, bool>>> ad_status;
  static inline engine::GameStatic<SafeEvent<AdEventSignature>> OnAdEvent{"AdEventsListener"};
};

}  // namespace Kelvo::ADS
