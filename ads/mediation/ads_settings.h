// The current mediation settings and where they come from.
//
// The first record is the packaged "AdsSettings" + the platform's name ("AdsSettingsAndroid"),
// or, without one, a record built from the framework settings' provider parameters. Load hands
// the current record to its completion; the remote rules that may replace it later complete it
// again.
//
//   AdsSettings::Load([](const std::shared_ptr<AdsSettingsData>& data) { ... });
//   AdsSettings::settings().Interstitial;
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "ads/mediation/ads_settings_data.h"
#include "ads/mediation/provider_registry.h"
#include "engine/game_static.h"
#include "engine/platform.h"

namespace Kelvo::ADS::Core {

class AdsSettings {
 public:
  static constexpr const char* resources_main_path = "AdsSettings";
  static constexpr const char* time_stamp_remote_update_prefs = "adsremotelasttime";
  static constexpr const char* remote_file_name = "AdsRemoteOrder";

  using Complete = std::function<void(const std::shared_ptr<AdsSettingsData>&)>;

  // The current record; the first use prepares it for the running platform.
  static AdsSettingsData& settings() { return *current(); }
  static const std::shared_ptr<AdsSettingsData>& current();
  // Makes `data` the current record.
  static void Replace(std::shared_ptr<AdsSettingsData> data);

  // "Android" on Android; empty on the other platforms of this engine.
  static std::string GetPlatformName(engine::Platform platform);
  // The packaged record of `platform`, or one built from the framework settings. A packaged
  // record that cannot be read is logged and treated as missing.
  static std::shared_ptr<AdsSettingsData> PrepareDataForPlatform(engine::Platform platform);
  // Hands the current record to `complete`.
  static void Load(Complete complete);

  // The creator of each provider entry, from the registered provider classes.
  static void FindCreateProviders(const std::vector<std::shared_ptr<MediationInfo>>& providers,
                                  std::vector<ProviderCreate>& result);

 private:
  static inline engine::GameStatic<std::shared_ptr<AdsSettingsData>> settings_;
};

}  // namespace Kelvo::ADS::Core
