// The port of the Vungle SDK: every ad and event addressed by a placement id. As it stands (no
// SDK in this build) it answers as a phone without the SDK: no advert is ever available and no
// event comes; a build with the network installs its SDK in SdkSlot<VungleSdk>, and tests install
// a fake.
//
//   std::shared_ptr<VungleSdk> sdk = SdkSlot<VungleSdk>::Get();
//   sdk->adPlayableEvent.Add([](const std::string& placement, bool playable) { ... });
//   sdk->init(application_id);
#pragma once

#include <string>

#include "ads/adapters/sdk_event.h"

namespace Kelvo::ADS::Adapters {

// How a played ad ended.
struct VungleAdFinishedEventArgs {
  bool WasCallToActionClicked = false;
  bool IsCompletedView = false;
};

class VungleSdk {
 public:
  virtual ~VungleSdk() = default;
  virtual void init(const std::string& /*application_id*/) {}
  virtual void loadAd(const std::string& /*placement*/) {}
  virtual void playAd(const std::string& /*placement*/) {}
  virtual bool isAdvertAvailable(const std::string& /*placement*/) { return false; }
  virtual void onPause() {}
  virtual void onResume() {}
  virtual void setSoundEnabled(bool) {}
  // 1 consented, 2 not, 0 unknown; the version of the consent text.
  virtual void updateConsentStatus(int /*status*/, const std::string& /*version*/) {}
  virtual std::string VersionInfo() { return ""; }

  SdkEvent<> onInitializeEvent;
  SdkEvent<const std::string&> onAdStartedEvent;
  SdkEvent<const std::string&, VungleAdFinishedEventArgs> onAdFinishedEvent;
  SdkEvent<const std::string&, bool> adPlayableEvent;
};

}  // namespace Kelvo::ADS::Adapters
