// The port of the ads manager behind the ads facade: the interface an ads library implements.
// Its start-up hook registers one instance as AdsInterop::manager, and the facade forwards its
// requests to it; with none registered, the facade's requests fail quietly.
//
//   class AdsManager final : public Kelvo::ADS::IAdsManager { ... };
//   Kelvo::ADS::AdsInterop::manager = std::make_shared<AdsManager>();
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/ads_interop/ad_types.h"

namespace Kelvo::ADS {

// The state of an ad network provider, or of a provider's listener for one ad type.
enum class AdStatus : uint8_t {
  Idle = 0,     // ready to request, or holding a loaded ad
  Loading = 1,  // a request (or the provider's start) is under way
  Timeout = 2,
  Error = 3,
  Pending = 4,  // not yet started, or not yet bound to its provider
  InitFailed = 5,
  NotSupportedType = 6,  // the provider has no ad of this type
  Ignored = 7,           // left out by hand while still pending
  Skiped = 8,            // left out by hand
  FirstStart = 9,
};

// "Idle", "Loading", ...
std::string ToString(AdStatus status);

// One provider's status for one ad type, as the developer window reads and toggles it; the
// advertising subsystem makes the records, the framework only passes them on.
class IAdStatus {
 public:
  virtual ~IAdStatus() = default;
  virtual AdStatus status() const = 0;
  // The provider's mediation entry as text ("AdMob_High").
  virtual std::string GetIdentifier() const = 0;
  // The network's name for the ad that filled; empty when it names none.
  virtual std::string GetMediationName() const = 0;
  // The last error; empty when none.
  virtual std::string GetError() const = 0;
  virtual bool IsReady() const = 0;
  // Leaves the provider out of (or takes it back into) the ad type's rotation.
  virtual void ToggleIgnoreMode() = 0;
};

class IAdsManager {
 public:
  virtual ~IAdsManager() = default;

  virtual void InitAds(bool ads_enabled) = 0;
  // Whether the ad is shown (or being shown).
  virtual bool ShowAd(AdType type) = 0;
  // Whether the ad was hidden.
  virtual bool HideAd(AdType type) = 0;
  virtual bool IsAdLoaded(AdType type) = 0;
  virtual void SetConsent(bool consent) = 0;
  // The label and mediation name of the last shown ad of `type`.
  virtual void GetLastInfo(AdType type, std::string& label, std::string& mediation) = 0;
  virtual std::vector<std::shared_ptr<IAdStatus>> GetStatus(AdType type) = 0;
};

}  // namespace Kelvo::ADS
