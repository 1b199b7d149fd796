// The ads manager behind the framework's ads facade: its start-up hook registers one instance as
// AdsInterop::manager, and the facade's show, hide, consent, status and last-info calls land
// here.
//
// Starting (InitAds) loads the mediation settings and, at each completion of that load, makes a
// ProviderStatus for every provider whose network has a registered class (the game registers
// none) and the ad-type managers for the orders the settings give. Every interstitial the
// framework asks for is first handed to the edition's own ad layer, which is what puts one on
// screen in this edition; the answer is the interstitial manager's, which has no ad to show.
//
//   AdsManager::StaticAwake();                       // start-up, after the first scene
//   AdsInterop::InitialiseAds(true);                 // the ads wrapper, once a manager is there
//   AdsInterop::manager->GetStatus(AdType::Interstitial);
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ads/mediation/ad_manager_base.h"
#include "ads/mediation/ads_settings_data.h"
#include "ads/mediation/provider_status.h"
#include "engine/objects/game_static.h"
#include "framework/ads_interop/ads_manager_port.h"

namespace Kelvo::ADS::Core {

class AdsManager final : public IAdsManager {
 public:
  // The mediation core's minimum request interval, in seconds.
  static constexpr float minumum_request_interval = 15.0f;
  // The preference key prefix of the last shown ad of each type.
  static constexpr const char* last_info_prefs = "lastadsinfoshowmediation";

  // Start-up hook (after the first scene): registers a new manager behind the facade.
  static void StaticAwake();

  void InitAds(bool ads_enabled) override;
  bool ShowAd(AdType type) override;
  bool HideAd(AdType type) override;
  bool IsAdLoaded(AdType) override { return false; }
  void SetConsent(bool consent) override;
  void GetLastInfo(AdType type, std::string& label, std::string& mediation) override;
  std::vector<std::shared_ptr<IAdStatus>> GetStatus(AdType type) override;

  // The facade's ads-enabled event: the banner and interstitial managers run their enable or
  // disable step.
  void EnableAds(bool flag);
  // A completion of the settings load: providers carried over by equal entries or made anew,
  // the ad-type managers made for the orders given.
  void CreateOrUpdateProviders(const std::shared_ptr<AdsSettingsData>& settings);

  // The manager of `type`: Small, Interstitial and Rewarded have one when made.
  static std::shared_ptr<AdManagerBase> ManagerOf(AdType type);

  // The core's own log: the line is built and kept out of the engine's log.
  static void Log(const std::string& message);
  static void LogWarning(const std::string& message);
  static void LogError(const std::string& message);

  // The manager's state is the run's, like the facade it stands behind.
  static inline engine::GameStatic<std::shared_ptr<AdManagerBase>>
      banner_manager;  // none in this edition
  static inline engine::GameStatic<std::shared_ptr<InterstitialManager>> interstitial_manager;
  static inline engine::GameStatic<std::shared_ptr<RewardedManager>> rewarded_manager;
  static inline engine::GameStatic<bool> enabled = false;
  // One slot per settings provider, in order; a slot may be empty.
  static inline engine::GameStatic<std::vector<std::shared_ptr<ProviderStatus>>> all_providers;
};

}  // namespace Kelvo::ADS::Core
