#include "framework/settings/kelvo_settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/log.h"
#include "tests/support/packaged_resources.h"
#include "tests/support/temporary_folder.h"

namespace Kelvo {
namespace {

namespace fs = std::filesystem;
using Languages::Language;
using SceneManagement::TransitionMethod;

// Every field of the two records, one expectation each.
void ExpectSameFields(const KelvoSettingsData& a, const KelvoSettingsData& b) {
  EXPECT_EQ(a.click_btn_sound, b.click_btn_sound);
  EXPECT_EQ(a.audio_controller_debug, b.audio_controller_debug);
  EXPECT_EQ(a.audio_standard_lang, b.audio_standard_lang);
  EXPECT_EQ(a.audio_groups, b.audio_groups);
  EXPECT_EQ(a.analytics_manager_debug, b.analytics_manager_debug);
  EXPECT_EQ(a.android_analytics_id, b.android_analytics_id);
  EXPECT_EQ(a.ios_analytics_id, b.ios_analytics_id);
  EXPECT_EQ(a.ads_manager_debug, b.ads_manager_debug);
  EXPECT_EQ(a.manager_google_debug, b.manager_google_debug);
  EXPECT_EQ(a.ads_interstitial_delay, b.ads_interstitial_delay);
  EXPECT_EQ(a.ads_rewarded_vidoe_delay, b.ads_rewarded_vidoe_delay);
  EXPECT_EQ(a.ads_target_group, b.ads_target_group);
  EXPECT_EQ(a.advanced_ads_children_tagged, b.advanced_ads_children_tagged);
  EXPECT_EQ(a.advanced_ads_for_families, b.advanced_ads_for_families);
  EXPECT_EQ(a.advanced_ads_non_personalized, b.advanced_ads_non_personalized);
  EXPECT_EQ(a.advanced_ads_single_ad_mode, b.advanced_ads_single_ad_mode);
  EXPECT_EQ(a.android_provider_settings, b.android_provider_settings);
  EXPECT_EQ(a.ios_provider_settings, b.ios_provider_settings);
  EXPECT_EQ(a.async_load, b.async_load);
  EXPECT_EQ(a.splash_duration, b.splash_duration);
  EXPECT_EQ(a.transition_duration, b.transition_duration);
  EXPECT_EQ(a.splash_scenes, b.splash_scenes);
  EXPECT_EQ(a.first_scene_name, b.first_scene_name);
  EXPECT_EQ(a.video_player_scene_name, b.video_player_scene_name);
  EXPECT_EQ(a.transition_method, b.transition_method);
  EXPECT_EQ(a.available_languages, b.available_languages);
  EXPECT_EQ(a.localized_local_storage, b.localized_local_storage);
  EXPECT_EQ(a.locale_text_format, b.locale_text_format);
  EXPECT_EQ(a.locale_text_path, b.locale_text_path);
  EXPECT_EQ(a.localized_text_path, b.localized_text_path);
  EXPECT_EQ(a.asset_bundle_storage_enabled, b.asset_bundle_storage_enabled);
  EXPECT_EQ(a.global_bundle_storage_path, b.global_bundle_storage_path);
  EXPECT_EQ(a.custom_global_assets_version, b.custom_global_assets_version);
  EXPECT_EQ(a.asssetbundle_pathes, b.asssetbundle_pathes);
  EXPECT_EQ(a.popul_notify_style, b.popul_notify_style);
  EXPECT_EQ(a.popul_notify_background_res, b.popul_notify_background_res);
  EXPECT_EQ(a.experimental_logic, b.experimental_logic);
  EXPECT_EQ(a.portrait_orientation_only, b.portrait_orientation_only);
  EXPECT_EQ(a.itunes_app_url, b.itunes_app_url);
  EXPECT_EQ(a.ios_app_alias, b.ios_app_alias);
  EXPECT_EQ(a.static_awake_initialization, b.static_awake_initialization);
  EXPECT_EQ(a.resized_capture_hotkey, b.resized_capture_hotkey);
  EXPECT_EQ(a.locking_capture_aspects, b.locking_capture_aspects);
}

// Runs an engine on a resources folder of its own, with or without a ProjectSettings record.
class KelvoSettingsTest : public ::testing::Test {
 protected:
  void TearDown() override {
    engine_.reset();
    KelvoSettings::Reset();
  }

  void WriteRecord(std::string_view text) {
    std::ofstream out(folder_ / "ProjectSettings.json", std::ios::binary | std::ios::trunc);
    out << text;
  }

  // A fresh engine and a fresh settings load on the test's folder.
  void StartEngine(engine::EngineOptions options = {}) {
    engine_.reset();
    KelvoSettings::Reset();
    options.resources_folder = folder_.path();
    engine_ = std::make_unique<engine::Engine>(options);
  }

  engine::testing::TemporaryFolder folder_{"settings"};
  std::unique_ptr<engine::Engine> engine_;
};

TEST_F(KelvoSettingsTest, WithoutRecordEveryFieldHasTheProductDefault) {
  StartEngine();
  engine::LogCapture log;
  const KelvoSettingsData& s = KelvoSettings::settings();

  EXPECT_NE(dynamic_cast<const Linker::ProjectSettingsContainer*>(&s), nullptr);
  EXPECT_EQ(KelvoSettings::container.get(), &s);
  ASSERT_EQ(log.Entries().size(), 1u);
  EXPECT_EQ(log.Entries()[0].level, engine::LogLevel::Info);
  EXPECT_TRUE(log.Contains("ProjectSettings"));

  EXPECT_EQ(s.click_btn_sound, "Button - Click");
  EXPECT_FALSE(s.audio_controller_debug);
  EXPECT_EQ(s.audio_standard_lang, Languages::Russian);
  EXPECT_EQ(s.audio_groups, (std::vector<AudioGroupSettings>{
                                {false, false, 0.8f}, {false, false, 1.0f}, {true, true, 0.3f}}));
  EXPECT_FALSE(s.analytics_manager_debug);
  EXPECT_EQ(s.android_analytics_id, "");
  EXPECT_EQ(s.ios_analytics_id, "");
  EXPECT_FALSE(s.ads_manager_debug);
  EXPECT_FALSE(s.manager_google_debug);
  EXPECT_EQ(s.ads_interstitial_delay, 30.0f);
  EXPECT_EQ(s.ads_rewarded_vidoe_delay, 0.0f);
  EXPECT_EQ(s.ads_target_group, "");
  EXPECT_TRUE(s.advanced_ads_children_tagged);
  EXPECT_FALSE(s.advanced_ads_for_families);
  EXPECT_FALSE(s.advanced_ads_non_personalized);
  EXPECT_TRUE(s.advanced_ads_single_ad_mode);
  EXPECT_TRUE(s.android_provider_settings.empty());
  EXPECT_TRUE(s.ios_provider_settings.empty());
  EXPECT_TRUE(s.async_load);
  EXPECT_EQ(s.splash_duration, 2.0f);
  EXPECT_EQ(s.transition_duration, 0.5f);
  EXPECT_TRUE(s.splash_scenes.empty());
  EXPECT_EQ(s.first_scene_name, "MainMenu");
  EXPECT_EQ(s.video_player_scene_name, "VideoPlayer");
  EXPECT_EQ(s.transition_method, TransitionMethod::Tween);
  EXPECT_EQ(s.available_languages, (std::vector<Language>{Languages::English, Languages::Russian}));
  EXPECT_TRUE(s.localized_local_storage.empty());
  EXPECT_EQ(s.locale_text_format, TextFormat::none);
  EXPECT_EQ(s.locale_text_path, "");
  EXPECT_EQ(s.localized_text_path, PathInfo("LanguageText/Text", ""));
  EXPECT_FALSE(s.asset_bundle_storage_enabled);
  EXPECT_EQ(s.global_bundle_storage_path, "");
  EXPECT_EQ(s.custom_global_assets_version, 4294967295u);
  EXPECT_TRUE(s.asssetbundle_pathes.empty());
  EXPECT_EQ(s.popul_notify_style, 1);
  EXPECT_EQ(s.popul_notify_background_res, "");
  EXPECT_FALSE(s.experimental_logic);
  EXPECT_FALSE(s.portrait_orientation_only);
  EXPECT_EQ(s.itunes_app_url, "itms-apps://apps.store.example/app/");
  EXPECT_EQ(s.ios_app_alias, "");
  EXPECT_TRUE(s.static_awake_initialization);
  EXPECT_EQ(static_cast<int>(s.resized_capture_hotkey), 293);
  EXPECT_FALSE(s.locking_capture_aspects);

  EXPECT_EQ(s.language_bundle_path(), std::nullopt);
  EXPECT_EQ(s.non_language_bundle_path(), std::nullopt);
  EXPECT_FALSE(KelvoSettings::isUnlockedProgress);
}

TEST_F(KelvoSettingsTest, CorruptRecordLogsOneErrorAndGivesTheDefaults) {
  const Linker::ProjectSettingsContainer defaults;
  for (const char* text :
       {"{\"first_scene_name\": \"Intro\",", "", "[1, 2]", "\"MainMenu\"", "null"}) {
    SCOPED_TRACE(text);
    WriteRecord(text);
    StartEngine();
    engine::LogCapture log;
    const KelvoSettingsData& s = KelvoSettings::settings();
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries(engine::LogLevel::Error).size(), 1u);
    EXPECT_TRUE(log.Contains("ProjectSettings"));
    ExpectSameFields(s, defaults);
  }
}

TEST_F(KelvoSettingsTest, WrongTypedFieldKeepsItsDefaultAndTheOthersAreRead) {
  WriteRecord(nlohmann::json{
      {"first_scene_name", 5},
      {"async_load", false},
      {"audio_groups", {{{"isMusicLike", true}}, {{"volume_multiplier", "loud"}}}},
      {"splash_scenes", {"Logo", 7}},
      {"popul_notify_style", 256},
      {"custom_global_assets_version", -1},
      {"splash_duration", 1e300},
      {"video_player_scene_name", "Player"},
  }
                  .dump());
  StartEngine();
  engine::LogCapture log;
  const KelvoSettingsData& s = KelvoSettings::settings();

  const Linker::ProjectSettingsContainer defaults;
  EXPECT_EQ(s.first_scene_name, defaults.first_scene_name);
  EXPECT_EQ(s.audio_groups, defaults.audio_groups);
  EXPECT_EQ(s.splash_scenes, defaults.splash_scenes);
  EXPECT_EQ(s.popul_notify_style, defaults.popul_notify_style);
  EXPECT_EQ(s.custom_global_assets_version, defaults.custom_global_assets_version);
  EXPECT_EQ(s.splash_duration, defaults.splash_duration);
  EXPECT_FALSE(s.async_load);
  EXPECT_EQ(s.video_player_scene_name, "Player");

  ASSERT_EQ(log.Entries().size(), 1u);
  const engine::LogEntry entry = log.Entries()[0];
  EXPECT_EQ(entry.level, engine::LogLevel::Error);
  for (const char* field :
       {"first_scene_name", "audio_groups", "splash_scenes", "popul_notify_style",
        "custom_global_assets_version", "splash_duration"}) {
    EXPECT_NE(entry.message.find(field), std::string::npos) << field;
  }
  EXPECT_EQ(entry.message.find("video_player_scene_name"), std::string::npos);
}

TEST_F(KelvoSettingsTest, EveryFieldIsReadFromTheRecord) {
  WriteRecord(nlohmann::json{
      {"click_btn_sound", "Pop"},
      {"audio_controller_debug", true},
      {"audio_standard_lang", "English"},
      {"audio_groups",
       {{{"isMusicLike", true}, {"isSoloGroup", false}, {"volume_multiplier", 0.25}},
        {{"isMusicLike", false}, {"isSoloGroup", true}, {"volume_multiplier", 1}}}},
      {"analytics_manager_debug", true},
      {"android_analytics_id", "A-1"},
      {"ios_analytics_id", "I-1"},
      {"ads_manager_debug", true},
      {"manager_google_debug", true},
      {"ads_interstitial_delay", 45.5},
      {"ads_rewarded_vidoe_delay", 3},
      {"ads_target_group", "kids"},
      {"advanced_ads_children_tagged", false},
      {"advanced_ads_for_families", true},
      {"advanced_ads_non_personalized", true},
      {"advanced_ads_single_ad_mode", false},
      {"android_provider_settings",
       {{{"paramIndex", 2}, {"param", "app_key"}, {"value", "85460dcd"}}}},
      {"ios_provider_settings", {{{"paramIndex", -1}, {"param", "p"}, {"value", "v"}}}},
      {"async_load", false},
      {"splash_duration", 4},
      {"transition_duration", 1.25},
      {"splash_scenes", {"Logo", "Studio"}},
      {"first_scene_name", "Intro"},
      {"video_player_scene_name", "Player"},
      {"transition_method", "None"},
      {"available_languages", {"German", 30, "french"}},
      {"localized_local_storage", {"German"}},
      {"locale_text_format", "XmlSeveralRoot"},
      {"locale_text_path", "Texts/"},
      {"localized_text_path", {{"prefix", "main"}, {"postfix", ".json"}}},
      {"asset_bundle_storage_enabled", true},
      {"global_bundle_storage_path", "https://cdn.example/bundles"},
      {"custom_global_assets_version", 0},
      {"asssetbundle_pathes", {{{"prefix", "main"}, {"postfix", "Bundles"}}, {{"postfix", "x"}}}},
      {"popul_notify_style", 255},
      {"popul_notify_background_res", "Back"},
      {"experimental_logic", true},
      {"portrait_orientation_only", true},
      {"itunes_app_url", "https://apps.example/app/"},
      {"ios_app_alias", "id123"},
      {"static_awake_initialization", false},
      {"resized_capture_hotkey", "Escape"},
      {"locking_capture_aspects", true},
      {"a_field_from_a_later_build", "ignored"},
  }
                  .dump());
  StartEngine();
  engine::LogCapture log;
  const KelvoSettingsData& s = KelvoSettings::settings();
  EXPECT_TRUE(log.Entries().empty());

  EXPECT_EQ(s.click_btn_sound, "Pop");
  EXPECT_TRUE(s.audio_controller_debug);
  EXPECT_EQ(s.audio_standard_lang, Languages::English);
  EXPECT_EQ(s.audio_groups,
            (std::vector<AudioGroupSettings>{{true, false, 0.25f}, {false, true, 1.0f}}));
  EXPECT_TRUE(s.analytics_manager_debug);
  EXPECT_EQ(s.android_analytics_id, "A-1");
  EXPECT_EQ(s.ios_analytics_id, "I-1");
  EXPECT_TRUE(s.ads_manager_debug);
  EXPECT_TRUE(s.manager_google_debug);
  EXPECT_EQ(s.ads_interstitial_delay, 45.5f);
  EXPECT_EQ(s.ads_rewarded_vidoe_delay, 3.0f);
  EXPECT_EQ(s.ads_target_group, "kids");
  EXPECT_FALSE(s.advanced_ads_children_tagged);
  EXPECT_TRUE(s.advanced_ads_for_families);
  EXPECT_TRUE(s.advanced_ads_non_personalized);
  EXPECT_FALSE(s.advanced_ads_single_ad_mode);
  EXPECT_EQ(s.android_provider_settings,
            (std::vector<ProviderSettings>{{2, "app_key", "85460dcd"}}));
  EXPECT_EQ(s.ios_provider_settings, (std::vector<ProviderSettings>{{-1, "p", "v"}}));
  EXPECT_FALSE(s.async_load);
  EXPECT_EQ(s.splash_duration, 4.0f);
  EXPECT_EQ(s.transition_duration, 1.25f);
  EXPECT_EQ(s.splash_scenes, (std::vector<std::string>{"Logo", "Studio"}));
  EXPECT_EQ(s.first_scene_name, "Intro");
  EXPECT_EQ(s.video_player_scene_name, "Player");
  EXPECT_EQ(s.transition_method, TransitionMethod::None);
  EXPECT_EQ(s.available_languages,
            (std::vector<Language>{Languages::German, Languages::Russian, Languages::French}));
  EXPECT_EQ(s.localized_local_storage, (std::vector<Language>{Languages::German}));
  EXPECT_EQ(s.locale_text_format, TextFormat::XmlSeveralRoot);
  EXPECT_EQ(s.locale_text_path, "Texts/");
  EXPECT_EQ(s.localized_text_path, PathInfo("main", ".json"));
  EXPECT_TRUE(s.asset_bundle_storage_enabled);
  EXPECT_EQ(s.global_bundle_storage_path, "https://cdn.example/bundles");
  EXPECT_EQ(s.custom_global_assets_version, 0u);
  EXPECT_EQ(s.asssetbundle_pathes,
            (std::vector<PathInfo>{PathInfo("main", "Bundles"), PathInfo("", "x")}));
  EXPECT_EQ(s.popul_notify_style, 255);
  EXPECT_EQ(s.popul_notify_background_res, "Back");
  EXPECT_TRUE(s.experimental_logic);
  EXPECT_TRUE(s.portrait_orientation_only);
  EXPECT_EQ(s.itunes_app_url, "https://apps.example/app/");
  EXPECT_EQ(s.ios_app_alias, "id123");
  EXPECT_FALSE(s.static_awake_initialization);
  EXPECT_EQ(s.resized_capture_hotkey, engine::KeyCode::Escape);
  EXPECT_TRUE(s.locking_capture_aspects);
}

TEST_F(KelvoSettingsTest, EnumFieldsTakeNamesInAnyCaseOrNumbers) {
  struct Case {
    const char* field;
    nlohmann::json value;
    int expected;  // -1: not a value of the field, so the default stays and an error is logged
  };
  const auto value_of = [](const KelvoSettingsData& s, std::string_view field) {
    if (field == "transition_method")
      return static_cast<int>(s.transition_method);
    if (field == "audio_standard_lang")
      return static_cast<int>(s.audio_standard_lang);
    if (field == "locale_text_format")
      return static_cast<int>(s.locale_text_format);
    return static_cast<int>(s.resized_capture_hotkey);
  };
  const Case cases[] = {
      {"transition_method", "None", 2},
      {"transition_method", "tWeEn", 1},
      {"transition_method", 0, 0},
      {"transition_method", "2", 2},
      {"transition_method", "Sideways", -1},
      {"transition_method", 3, -1},
      {"transition_method", true, -1},
      {"audio_standard_lang", "HINDI", 50},
      {"audio_standard_lang", 17, 17},
      {"audio_standard_lang", 2, -1},
      {"audio_standard_lang", "Klingon", -1},
      {"locale_text_format", "JsonSeveralRoot", 4},
      {"locale_text_format", 5, 5},
      {"locale_text_format", 6, -1},
      {"locale_text_format", 257, -1},
      {"resized_capture_hotkey", "space", 32},
      {"resized_capture_hotkey", 293, 293},
      {"resized_capture_hotkey", "Hyper", -1},
      {"resized_capture_hotkey", 1.5, -1},
  };
  const Linker::ProjectSettingsContainer defaults;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " = " + c.value.dump());
    WriteRecord(nlohmann::json{{c.field, c.value}}.dump());
    StartEngine();
    engine::LogCapture log;
    const KelvoSettingsData& s = KelvoSettings::settings();
    if (c.expected >= 0) {
      EXPECT_EQ(value_of(s, c.field), c.expected);
      EXPECT_TRUE(log.Entries().empty());
    } else {
      EXPECT_EQ(value_of(s, c.field), value_of(defaults, c.field));
      EXPECT_EQ(log.Entries(engine::LogLevel::Error).size(), 1u);
      EXPECT_TRUE(log.Contains(c.field));
    }
  }
}

TEST_F(KelvoSettingsTest, PackagedRecordHoldsEveryFieldWithTheProductValues) {
  std::ifstream in(fs::path(BOMSEL_CONTENT_DIR) / "ProjectSettings.json");
  ASSERT_TRUE(in);
  const nlohmann::json packaged = nlohmann::json::parse(in);
  std::set<std::string> keys;
  for (const auto& [key, value] : packaged.items())
    keys.insert(key);
  const std::set<std::string> fields = {"click_btn_sound",
                                        "audio_controller_debug",
                                        "audio_standard_lang",
                                        "audio_groups",
                                        "analytics_manager_debug",
                                        "android_analytics_id",
                                        "ios_analytics_id",
                                        "ads_manager_debug",
                                        "manager_google_debug",
                                        "ads_interstitial_delay",
                                        "ads_rewarded_vidoe_delay",
                                        "ads_target_group",
                                        "advanced_ads_children_tagged",
                                        "advanced_ads_for_families",
                                        "advanced_ads_non_personalized",
                                        "advanced_ads_single_ad_mode",
                                        "android_provider_settings",
                                        "ios_provider_settings",
                                        "async_load",
                                        "splash_duration",
                                        "transition_duration",
                                        "splash_scenes",
                                        "first_scene_name",
                                        "video_player_scene_name",
                                        "transition_method",
                                        "available_languages",
                                        "localized_local_storage",
                                        "locale_text_format",
                                        "locale_text_path",
                                        "localized_text_path",
                                        "asset_bundle_storage_enabled",
                                        "global_bundle_storage_path",
                                        "custom_global_assets_version",
                                        "asssetbundle_pathes",
                                        "popul_notify_style",
                                        "popul_notify_background_res",
                                        "experimental_logic",
                                        "portrait_orientation_only",
                                        "itunes_app_url",
                                        "ios_app_alias",
                                        "static_awake_initialization",
                                        "resized_capture_hotkey",
                                        "locking_capture_aspects"};
  EXPECT_EQ(keys, fields);

  engine::Engine engine(engine::testing::WithPackagedResources());
  engine::LogCapture log;
  Linker::ProjectSettingsContainer product;
  product.locale_text_format = TextFormat::JsonSingleRoot;
  ExpectSameFields(KelvoSettings::settings(), product);
  EXPECT_TRUE(log.Entries().empty());
}

TEST_F(KelvoSettingsTest, ResetMakesTheNextAccessLoadAgain) {
  WriteRecord(R"({"first_scene_name": "Intro"})");
  StartEngine();
  EXPECT_EQ(KelvoSettings::settings().first_scene_name, "Intro");
  KelvoSettings::isUnlockedProgress = true;

  WriteRecord(R"({"first_scene_name": "Outro"})");
  EXPECT_EQ(KelvoSettings::settings().first_scene_name, "Intro");  // loaded once
  KelvoSettings::Reset();
  EXPECT_EQ(KelvoSettings::container, nullptr);
  EXPECT_FALSE(KelvoSettings::isUnlockedProgress);
  EXPECT_EQ(KelvoSettings::settings().first_scene_name, "Outro");
}

TEST_F(KelvoSettingsTest, AnalyticsIdFollowsThePlatform) {
  WriteRecord(R"({"android_analytics_id": "A-1", "ios_analytics_id": "I-1"})");
  const struct {
    engine::Platform platform;
    const char* analytics_id;
  } cases[] = {
      {engine::Platform::Desktop, ""},
      {engine::Platform::Android, "A-1"},
      {engine::Platform::Editor, "A-1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(engine::ToString(c.platform));
    engine::EngineOptions options;
    options.platform = c.platform;
    StartEngine(options);
    EXPECT_EQ(KelvoSettings::settings().analytics_id(), c.analytics_id);
    EXPECT_EQ(KelvoSettings::settings().windows_analytics_id(), "A-1");
  }
}

TEST_F(KelvoSettingsTest, GlobalAssetsVersionAndItsFolder) {
  const struct {
    uint32_t custom;
    const char* app_version;
    uint32_t version;
    const char* folder;
  } cases[] = {
      {4294967295u, "1.2.3", 1, ""},
      {7, "1.2.3", 7, "7"},
      {0, "1.2.3", 123, "123"},
      {0, "", 1, "1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.custom) + " " + c.app_version);
    engine::EngineOptions options;
    options.version = c.app_version;
    StartEngine(options);
    KelvoSettingsData& s = KelvoSettings::settings();
    s.custom_global_assets_version = c.custom;
    EXPECT_EQ(s.global_assets_version(), c.version);
    EXPECT_EQ(s.global_assets_version_folder(), c.folder);
  }
}

// A record type of its own, to ask for the settings type as something it is not.
class OtherAsset : public DataAsset {};

TEST_F(KelvoSettingsTest, CreateScriptableAssetByTypeName) {
  StartEngine();
  engine::LogCapture log;

  std::unique_ptr<KelvoSettingsData> settings = Utils::CreateScriptableAsset<KelvoSettingsData>(
      "Assets/ProjectSettings.asset", "Kelvo.Linker.ProjectSettingsContainer");
  ASSERT_NE(settings, nullptr);
  EXPECT_NE(dynamic_cast<Linker::ProjectSettingsContainer*>(settings.get()), nullptr);
  EXPECT_EQ(settings->first_scene_name, "MainMenu");
  EXPECT_TRUE(log.Entries().empty());

  EXPECT_EQ(Utils::CreateScriptableAsset<KelvoSettingsData>("x", "Kelvo.Linker.Missing"), nullptr);
  EXPECT_EQ(Utils::CreateScriptableAsset<OtherAsset>("x", "Kelvo.Linker.ProjectSettingsContainer"),
            nullptr);
  const std::vector<engine::LogEntry> errors = log.Entries(engine::LogLevel::Exception);
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_EQ(errors[0].message,
            "CreateDataAsset InvalidOperationException - no data asset type is named "
            "Kelvo.Linker.Missing");
  EXPECT_EQ(errors[1].message.rfind("CreateDataAsset InvalidOperationException - ", 0), 0u);
}

}  // namespace
}  // namespace Kelvo
