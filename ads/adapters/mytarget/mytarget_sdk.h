// The port of the myTarget SDK: the banner views and interstitials the myTarget adapter makes,
// their events, the SDK's privacy flags, debug switch and version. As it stands (no SDK in this
// build) it answers as a phone without the SDK: nothing loads and no event comes; a build with
// the network installs its SDK in SdkSlot<MyTargetSdk>, and tests install a fake.
//
//   std::shared_ptr<MyTargetView> view =
//       SdkSlot<MyTargetSdk>::Get()->CreateView(79619, MyTargetAdSize::Size320x50, true);
//   view->AdLoadCompleted.Add([agent] { agent->AdReadyChanged(true, ""); });
//   view->X = 20; view->Y = 0; view->Load();
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "ads/adapters/sdk_event.h"

namespace Kelvo::ADS::Adapters {

// The banner sizes the SDK serves.
enum class MyTargetAdSize { Size320x50, Size300x250, Size728x90 };

class MyTargetView {
 public:
  explicit MyTargetView(MyTargetAdSize size) {
    switch (size) {
      case MyTargetAdSize::Size320x50:
        Width = 320, Height = 50;
        break;
      case MyTargetAdSize::Size300x250:
        Width = 300, Height = 250;
        break;
      case MyTargetAdSize::Size728x90:
        Width = 728, Height = 90;
        break;
    }
  }
  virtual ~MyTargetView() = default;
  virtual void Load() {}
  virtual void Start() {}  // shows the view
  virtual void Stop() {}   // hides it
  virtual void Dispose() {}

  // The view's place and size, in density-independent units.
  int X = 0;
  int Y = 0;
  int Width = 0;
  int Height = 0;

  SdkEvent<> AdClicked;
  SdkEvent<> AdLoadCompleted;
  SdkEvent<const std::string&> AdLoadFailed;
};

class MyTargetInterstitialAd {
 public:
  virtual ~MyTargetInterstitialAd() = default;
  virtual void Load() {}
  virtual void Show() {}
  virtual void Dispose() {}

  SdkEvent<> AdClicked;
  SdkEvent<> AdDismissed;
  SdkEvent<> AdLoadCompleted;
  SdkEvent<const std::string&> AdLoadFailed;
  SdkEvent<> AdDisplayed;
  SdkEvent<> AdVideoCompleted;
};

class MyTargetSdk {
 public:
  virtual ~MyTargetSdk() = default;
  virtual std::shared_ptr<MyTargetView> CreateView(uint32_t /*slot*/, MyTargetAdSize size,
                                                   bool /*refresh*/) {
    return std::make_shared<MyTargetView>(size);
  }
  virtual std::shared_ptr<MyTargetInterstitialAd> CreateInterstitial(uint32_t /*slot*/) {
    return std::make_shared<MyTargetInterstitialAd>();
  }
  // MyTargetPrivacy.
  virtual void SetUserConsent(bool) {}
  virtual void SetUserAgeRestricted(bool) {}
  virtual void SetDebugMode(bool) {}
  virtual std::string Version() { return ""; }
};

}  // namespace Kelvo::ADS::Adapters
