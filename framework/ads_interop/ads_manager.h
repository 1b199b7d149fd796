// The ads manager behind the ads facade: the advertising subsystem implements it and registers
// one instance as AdsInterop::manager; the facade forwards its requests to it.
//
//   class AdsManager final : public Kelvo::ADS::IAdsManager { ... };
//   Kelvo::ADS::AdsInterop::manager = std::make_shared<AdsManager>();
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/ads_interop/ad_types.h"

namespace Kelvo::ADS {

// One provider's status for one ad type; the advertising subsystem defines the records, the
// framework only passes them on.
class IAdStatus {
 public:
  virtual ~IAdStatus() = default;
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
