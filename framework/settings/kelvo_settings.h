// The project-wide options of the framework, read once from the packaged record
// "ProjectSettings".
//
// Every module reads the one record through KelvoSettings::settings(); the first access loads it.
// Without a packaged record (or with a corrupt one) the game runs on the defaults below, which
// are those of the product.
//
//   if (KelvoSettings::settings().async_load) { ... }
//   const std::string& first = KelvoSettings::settings().first_scene_name;  // "MainMenu"
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/input.h"
#include "engine/objects/game_static.h"
#include "framework/localization/language.h"
#include "framework/localization/text_format.h"
#include "framework/scene_management/transition_method.h"
#include "framework/services/utils.h"
#include "framework/settings/audio_group_settings.h"
#include "framework/settings/path_info.h"
#include "framework/settings/provider_settings.h"

namespace Kelvo {

// The record's fields and the values derived from them. Abstract: the packaged record is a
// Linker::ProjectSettingsContainer.
class KelvoSettingsData : public DataAsset {
 public:
  using ProviderSettings = Kelvo::ProviderSettings;

  ~KelvoSettingsData() override = 0;

  // The analytics id of the running platform: the Android one on Android and in the editor,
  // none elsewhere.
  std::string analytics_id() const;
  std::string windows_analytics_id() const { return android_analytics_id; }
  // No build splits bundles by language.
  std::optional<PathInfo> language_bundle_path() const { return std::nullopt; }
  std::optional<PathInfo> non_language_bundle_path() const { return std::nullopt; }
  // The version of the global assets: 1 without a version folder, the custom version when one is
  // set, and the application's version number when the custom version is 0.
  uint32_t global_assets_version() const;
  // The folder of the global assets' version; empty without a version folder.
  std::string global_assets_version_folder() const;

  std::string click_btn_sound = "Button - Click";
  bool audio_controller_debug = false;
  Languages::Language audio_standard_lang = Languages::Russian;
  std::vector<AudioGroupSettings> audio_groups = {
      {false, false, 0.8f},  // FX
      {false, false, 1.0f},  // VOICE
      {true, true, 0.3f},    // MUSIC
  };
  bool analytics_manager_debug = false;
  std::string android_analytics_id;
  std::string ios_analytics_id;
  bool ads_manager_debug = false;
  bool manager_google_debug = false;
  // Seconds of game time between two interstitials, and between two rewarded videos: from 0 to
  // longest_ad_delay; the record's value out of that range keeps the default.
  float ads_interstitial_delay = 30;
  float ads_rewarded_vidoe_delay = 0;
  // A day of play: a longer delay would mean no ad at all, which the ads switch says plainly.
  static constexpr float longest_ad_delay = 86400;
  std::string ads_target_group;
  bool advanced_ads_children_tagged = true;
  bool advanced_ads_for_families = false;
  bool advanced_ads_non_personalized = false;
  bool advanced_ads_single_ad_mode = true;
  std::vector<ProviderSettings> android_provider_settings;
  std::vector<ProviderSettings> ios_provider_settings;
  // The fixed text the ad rules server mixes into its request's hash; a shared secret, never
  // logged.
  std::string ads_rules_key = "kb7Qm2xRt9WvL";
  // The ad networks' demonstration credentials, for a mediation entry whose parameters are
  // "DEMO" in a development run; secrets, never logged.
  std::string demo_kidoz_token;
  std::string demo_applovin_sdk_key;
  std::string demo_chartboost_signature;
  bool async_load = true;
  float splash_duration = 2;
  float transition_duration = 0.5f;
  std::vector<std::string> splash_scenes;
  std::string first_scene_name = "MainMenu";
  std::string video_player_scene_name = "VideoPlayer";
  SceneManagement::TransitionMethod transition_method = SceneManagement::TransitionMethod::Tween;
  std::vector<Languages::Language> available_languages = {Languages::English, Languages::Russian};
  std::vector<Languages::Language> localized_local_storage;
  TextFormat locale_text_format = TextFormat::none;
  std::string locale_text_path;
  PathInfo localized_text_path{"LanguageText/Text", ""};
  bool asset_bundle_storage_enabled = false;
  std::string global_bundle_storage_path;
  uint32_t custom_global_assets_version = PathInfo::without_version_folder;
  std::vector<PathInfo> asssetbundle_pathes;
  uint8_t popul_notify_style = 1;
  std::string popul_notify_background_res;
  bool experimental_logic = false;
  bool portrait_orientation_only = false;
  std::string itunes_app_url = "itms-apps://apps.store.example/app/";
  std::string ios_app_alias;
  bool static_awake_initialization = true;
  engine::KeyCode resized_capture_hotkey = engine::KeyCode::F12;
  bool locking_capture_aspects = false;
  // The servers' https base addresses by name (framework/settings/server_hosts.h): the store
  // page, the promotion server (ending in "Scr/") and the measurement endpoint, which a release
  // sets; a host left empty is asked nothing. The record's "hosts" replaces only the names it
  // gives.
  std::map<std::string, std::string, std::less<>> hosts = {
      {"store", "https://store.example"},
      {"promotion", "https://promo.kelvo.example/Scr/"},
      {"analytics", ""}};
  // The fixed text mixed into the promotion request's hash; the promotion server knows it too.
  // A shared secret: never logged.
  std::string promo_key = "bomselkey";
  // The access code of the hidden developer window. Never logged.
  std::string hidden_information_pass = "9358";
  // The ad network's test account for the edition's ad layer, by the name of the id:
  // "AppId", "SplashID", "InterstitialID", "RewardVideoID", "FullScreenVideoID", "BannerID",
  // "FeedID", "NewInterstitialID" and the vertical variants "Splash_vertical",
  // "RewardVideoID_vertical", "FullScreenVideoID_vertical", "NewInterstitialID_vertical".
  // Plain texts, not addresses.
  std::map<std::string, std::string> edition_test_account;
  // The app key the edition's ad layer starts its analytics SDK with (DarvoSdk's AnalysisID).
  // A credential: never logged.
  std::string edition_analytics_key = "5fd3a8c2e1b04b1f9c7e0a42";
};

class KelvoSettings {
 public:
  // The loaded record; the first access loads it.
  static KelvoSettingsData& settings();
  // Loads the packaged record "ProjectSettings" into `container`. A missing record is a warning,
  // a corrupt one (not JSON, not an object) at error level, and both leave the
  // defaults; the fields of the wrong type keep their defaults and are named in one error line,
  // the numbers out of their range in another, and each host that is not https in one of its own.
  static void Init();
  // Forgets the loaded record and the unlocked state, so that the next access loads again (for
  // an engine made anew).
  static void Reset();

  static inline engine::GameStatic<std::unique_ptr<KelvoSettingsData>> container;
  static inline engine::GameStatic<bool> isUnlockedProgress = false;
};

}  // namespace Kelvo

namespace Kelvo::Linker {

// The concrete type of the packaged settings record.
class ProjectSettingsContainer final : public KelvoSettingsData {};

}  // namespace Kelvo::Linker
