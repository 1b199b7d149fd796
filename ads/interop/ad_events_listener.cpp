/*
 * Keeps the latest availability flag per ad type and network label, fed by the facade's status
 * event, and answers whether at least one label is ready.
 */
#include "ads/interop/ad_events_listener.h"

#include "framework/ads_interop/ads_interop.h"

namespace Kelvo::ADS {
namespace {

void OnStatusChanged(AdType type, const std::string& label, bool available) {
  AdEventsListener::AdEvent(type, label, available);
}

}  // namespace

void AdEventsListener::StaticAwake() {
  AdsInterop::OnStatusChanged += engine::Callback<AdsInterop::AdStatusChanged>(&OnStatusChanged);
}

// The flag is stored before the event is raised, so a subscriber that calls GetSrcReady sees the
// new state.
void AdEventsListener::AdEvent(AdType type, const std::string& label, bool available) {
  GetAdReady(type)[label] = available;
  OnAdEvent.Invoke(label, type, available);
}

std::map<std::string, bool>& AdEventsListener::GetAdReady(AdType type) {
  return ad_status[type];
}

bool AdEventsListener::GetSrcReady(AdType type) {
  for (const auto& [label, available] : GetAdReady(type)) {
    if (available)
      return true;
  }
  return false;
}

}  // namespace Kelvo::ADS
