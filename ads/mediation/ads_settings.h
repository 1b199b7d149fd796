// The current mediation settings and where they come from.
//
// The first record is the packaged "AdsSettings" + the platform's name ("AdsSettingsAndroid"),
// or, without one, a record built from the framework settings' provider parameters. On Android
// the maker's rules may replace it: Load takes the cached rules while they are less than an hour
// old, and otherwise asks the server (the host "promotion" of the framework settings) over
// HTTPS, every 20 seconds of game time until an answer is accepted; the first failure completes
// with the packaged record, so the ads manager starts at once; with that host left empty nothing
// is asked and Load completes at once with the packaged record. Accepted rules are merged with
// the packaged record, cached in the temporary cache folder ("AdsRemoteOrder") and complete the
// load again. Elsewhere Load completes at once with the current record, in the editor with a
// record of the test provider alone.
//
//   AdsSettings::Load([](const std::shared_ptr<AdsSettingsData>& data) { ... });  // once or twice
//   AdsSettings::settings().Interstitial;
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "ads/mediation/ads_settings_data.h"
#include "ads/mediation/provider_registry.h"
#include "ads/mediation/remote/rules_bounds.h"
#include "engine/objects/game_static.h"
#include "engine/platform.h"

namespace Kelvo::ADS::Core {

class AdsSettings {
 public:
  static constexpr const char* resources_main_path = "AdsSettings";
  static constexpr const char* time_stamp_remote_update_prefs = "adsremotelasttime";
  static constexpr const char* remote_file_name = "AdsRemoteOrder";
  // The framework settings' name of the server that gives the rules, and the rules' page there.
  static constexpr const char* remote_host = "promotion";
  static constexpr const char* remote_page = "getmediationrules.php";
  // How long accepted rules are trusted, and how long after a failed request the next one goes.
  static constexpr std::chrono::hours remote_fresh_for{1};
  static constexpr double remote_retry_delay = 20;
  // A request's whole time and the largest answer taken; an answer over it is a failure.
  static inline engine::GameStatic<std::chrono::milliseconds> remote_request_timeout{
      std::chrono::milliseconds(10'000)};
  static constexpr size_t remote_max_answer_bytes = RulesBounds::max_answer_bytes;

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
  // Hands the settings to `complete`: once, or on Android twice when the packaged record came
  // first and the server's rules later.
  static void Load(Complete complete);
  // The rules' request address for `platform` ("0" Android, "9" the others), every value
  // escaped; "&country=" with `location` when one is given.
  static std::string GetRemoteUrl(const std::string& location, engine::Platform platform);
  // Writes the rules' text to the cache file; a failure is dropped (the next start asks again).
  static void SaveRemoteToCache(const std::string& json_data);
  // The cache file's text; empty when there is none or it cannot be read.
  static std::string ReadRemoteCache();
  // The editor's record: the test provider "Dummy" for banners, interstitials and rewarded
  // videos.
  static std::shared_ptr<AdsSettingsData> EditorRecord();

  // The creator of each provider entry, from the registered provider classes.
  static void FindCreateProviders(const std::vector<std::shared_ptr<MediationInfo>>& providers,
                                  std::vector<ProviderCreate>& result);

 private:
  static inline engine::GameStatic<std::shared_ptr<AdsSettingsData>> settings_;
};

}  // namespace Kelvo::ADS::Core
