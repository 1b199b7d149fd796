/*
 * Loads the settings from records written into a temporary resources folder and compares them
 * field by field with expected values. One table lists the fields with their default and another
 * value; it drives the checks of the defaults, of a full record and of the packaged record.
 * Loading happens on the first call of settings() and the result is kept, so a test writes the
 * record, starts a fresh engine, begins capturing the log and then asks for the settings. Bad
 * records must cost no more than the values they spoil and say so in one log entry.
 */
#include "framework/settings/kelvo_settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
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

using json = nlohmann::json;

// The record's fields, each once: its key, how two settings compare on it, the product's default
// as the record writes it, another value the record may hold, and (where that value has another
// form) how it reads back.
struct Field {
  const char* key;
  // Plain function pointers let fields of different types stand in one table, since the member's
  // type is hidden inside the function.
  bool (*same)(const KelvoSettingsData& a, const KelvoSettingsData& b);
  std::string (*print)(const KelvoSettingsData& s);
  json product;
  json other;
  json other_reads_as = nullptr;  // null: as `other`
};

// The member is a template argument, so each field gets a function of its own with the same
// signature.
template <auto member>
bool Same(const KelvoSettingsData& a, const KelvoSettingsData& b) {
  return a.*member == b.*member;
}

template <auto member>
std::string Print(const KelvoSettingsData& s) {
  return ::testing::PrintToString(s.*member);
}

// A row's key and the two functions of its member.
// clang-format off
#define FIELD(name) #name, &Same<&KelvoSettingsData::name>, &Print<&KelvoSettingsData::name>
// clang-format on

const json kGroup = {{"isMusicLike", false}, {"isSoloGroup", false}, {"volume_multiplier", 1.0}};

// A setting added to the packaged record needs a row here, or the comparison of keys in the
// packaged record test fails. The second value must differ from the default, because the test of a
// full record uses the difference to tell that the field was read. kGroup has to stay above this
// table, as both are built at start-up in the order they are written.
const Field kFields[] = {
    {FIELD(click_btn_sound), "Button - Click", "Pop"},
    {FIELD(audio_controller_debug), false, true},
    {FIELD(audio_standard_lang), "Russian", "english", "English"},
    {FIELD(audio_groups),
     json::array({{{"isMusicLike", false}, {"isSoloGroup", false}, {"volume_multiplier", 0.8}},
                  kGroup,
                  {{"isMusicLike", true}, {"isSoloGroup", true}, {"volume_multiplier", 0.3}}}),
     json::array({{{"isMusicLike", true}, {"isSoloGroup", false}, {"volume_multiplier", 0.25}},
                  {{"isMusicLike", false}, {"isSoloGroup", true}, {"volume_multiplier", 1}}})},
    {FIELD(analytics_manager_debug), false, true},
    {FIELD(android_analytics_id), "", "A-1"},
    {FIELD(ios_analytics_id), "", "I-1"},
    {FIELD(ads_manager_debug), false, true},
    {FIELD(manager_google_debug), false, true},
    {FIELD(ads_interstitial_delay), 30, 45.5},
    {FIELD(ads_rewarded_vidoe_delay), 0, 3},
    {FIELD(ads_target_group), "", "kids"},
    {FIELD(advanced_ads_children_tagged), true, false},
    {FIELD(advanced_ads_for_families), false, true},
    {FIELD(advanced_ads_non_personalized), false, true},
    {FIELD(advanced_ads_single_ad_mode), true, false},
    {FIELD(android_provider_settings), json::array(),
     json::array({{{"paramIndex", 2}, {"param", "app_key"}, {"value", "85460dcd"}}})},
    {FIELD(ios_provider_settings), json::array(),
     json::array({{{"paramIndex", -1}, {"param", "p"}, {"value", "v"}}})},
    {FIELD(ads_rules_key), "kb7Qm2xRt9WvL", "another-key13"},
    {FIELD(demo_kidoz_token), "", "t-android"},
    {FIELD(demo_applovin_sdk_key), "", "sdk-key"},
    {FIELD(demo_chartboost_signature), "", "sig-android"},
    {FIELD(async_load), true, false},
    {FIELD(splash_duration), 2, 4},
    {FIELD(transition_duration), 0.5, 1.25},
    {FIELD(splash_scenes), json::array(), {"Logo", "Studio"}},
    {FIELD(first_scene_name), "MainMenu", "Intro"},
    {FIELD(video_player_scene_name), "VideoPlayer", "Player"},
    {FIELD(transition_method), "Tween", "None"},
    // A language by name in any case or by number (30 is Russian).
    {FIELD(available_languages),
     {"English", "Russian"},
     {"German", 30, "french"},
     {"German", "Russian", "French"}},
    {FIELD(localized_local_storage), json::array(), {"German"}},
    {FIELD(locale_text_format), "none", "XmlSeveralRoot"},
    {FIELD(locale_text_path), "", "Texts/"},
    {FIELD(localized_text_path),
     {{"prefix", "LanguageText/Text"}, {"postfix", ""}},
     {{"prefix", "main"}, {"postfix", ".json"}}},
    {FIELD(asset_bundle_storage_enabled), false, true},
    {FIELD(global_bundle_storage_path), "", "https://cdn.example/bundles"},
    {FIELD(custom_global_assets_version), 4294967295u, 0},
    // A path without a prefix has an empty one.
    {FIELD(asssetbundle_pathes), json::array(),
     json::array({{{"prefix", "main"}, {"postfix", "Bundles"}}, {{"postfix", "x"}}}),
     json::array(
         {{{"prefix", "main"}, {"postfix", "Bundles"}}, {{"prefix", ""}, {"postfix", "x"}}})},
    {FIELD(popul_notify_style), 1, 255},
    {FIELD(popul_notify_background_res), "", "Back"},
    {FIELD(experimental_logic), false, true},
    {FIELD(portrait_orientation_only), false, true},
    {FIELD(itunes_app_url), "itms-apps://apps.store.example/app/", "https://apps.example/app/"},
    {FIELD(ios_app_alias), "", "id123"},
    {FIELD(static_awake_initialization), true, false},
    {FIELD(resized_capture_hotkey), "F12", "escape", "Escape"},
    {FIELD(locking_capture_aspects), false, true},
    {FIELD(hosts),
     {{"store", "https://store.example"},
      {"promotion", "https://promo.kelvo.example/Scr/"},
      {"analytics", ""}},
     {{"store", "https://127.0.0.1:8443"}, {"promotion", "https://127.0.0.1:8444/Scr/"}}},
    {FIELD(promo_key), "bomselkey", "otherword"},
    {FIELD(hidden_information_pass), "9358", "1234"},
    {FIELD(edition_test_account), json::object(), {{"AppId", "5000001"}, {"BannerID", "x"}}},
    {FIELD(edition_analytics_key), "5fd3a8c2e1b04b1f9c7e0a42", "otherkey"},
};

#undef FIELD

// A record of every field, each with the value `pick` gives.
json RecordOf(json (*pick)(const Field&)) {
  // Starting from an explicit object keeps the record an object whatever the table holds; a
  // default json value would be null.
  json record = json::object();
  for (const Field& field : kFields)
    record[field.key] = pick(field);
  return record;
}

// The checks do not stop at the first difference, so one run reports each differing field with its
// key and both values.
void ExpectSameFields(const KelvoSettingsData& a, const KelvoSettingsData& b) {
  for (const Field& field : kFields) {
    EXPECT_TRUE(field.same(a, b)) << field.key << ": " << field.print(a) << " vs "
                                  << field.print(b);
  }
}

// Runs an engine on a resources folder of its own, with or without a ProjectSettings record.
class KelvoSettingsTest : public ::testing::Test {
 protected:
  // The text is written as given, so a test can store a broken record as well. An earlier record
  // is replaced, and the stream closes on return, before an engine reads the file.
  void WriteRecord(std::string_view text) {
    std::ofstream out(folder_ / "ProjectSettings.json", std::ios::binary | std::ios::trunc);
    out << text;
  }

  // A fresh engine and a fresh settings load on the test's folder.
  void StartEngine(engine::EngineOptions options = {}) {
    // The old engine goes before the new one is made, and the settings kept from an earlier load
    // are dropped. Without the reset a loop over several records would go on seeing the first one.
    engine_.reset();
    KelvoSettings::Reset();
    // This replaces any resources folder in the options passed in, so callers can set the platform
    // or version without pointing the engine elsewhere.
    options.resources_folder = folder_.path();
    engine_ = std::make_unique<engine::Engine>(options);
  }

  // Members are destroyed in reverse order, so the engine is gone before the folder it reads from
  // is removed.
  engine::testing::TemporaryFolder folder_{"settings"};
  std::unique_ptr<engine::Engine> engine_;
};

TEST_F(KelvoSettingsTest, WithoutRecordEveryFieldHasTheProductDefault) {
  StartEngine();
  // The capture begins after the engine has started, so it holds the messages of the load and not
  // those of start-up.
  engine::LogCapture log;
  const KelvoSettingsData& s = KelvoSettings::settings();

  EXPECT_NE(dynamic_cast<const Linker::ProjectSettingsContainer*>(&s), nullptr);
  EXPECT_EQ(KelvoSettings::container.get(), &s);
  // A missing record is a warning, unlike a corrupt one, which the test further down expects as an
  // error.
  ASSERT_EQ(log.Entries().size(), 1u);
  EXPECT_EQ(log.Entries()[0].level, engine::LogLevel::Warning);
  EXPECT_TRUE(log.Contains("ProjectSettings"));

  ExpectSameFields(s, Linker::ProjectSettingsContainer());

  EXPECT_EQ(s.language_bundle_path(), std::nullopt);
  EXPECT_EQ(s.non_language_bundle_path(), std::nullopt);
  EXPECT_FALSE(KelvoSettings::isUnlockedProgress);
}

// The defaults in the code are the product's values, as the table writes them.
TEST_F(KelvoSettingsTest, TheDefaultsAreTheProductValues) {
  // Here the defaults are spelled out in a record and read through the loader. A default changed
  // in the code but not in the table, or the other way round, makes the comparison fail.
  WriteRecord(RecordOf([](const Field& field) { return field.product; }).dump());
  StartEngine();
  engine::LogCapture log;
  ExpectSameFields(KelvoSettings::settings(), Linker::ProjectSettingsContainer());
  EXPECT_TRUE(log.Entries().empty());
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
  // Being of the right JSON type is not enough: 256 is one past the 255 the table stores for
  // popul_notify_style, -1 does not fit an unsigned version and 1e300 is too large for a duration.
  // A list with one bad item is dropped whole, so the good "Logo" and the valid first audio group
  // are lost with their neighbours.
  WriteRecord(nlohmann::json{
      {"first_scene_name", 5},
      {"async_load", false},
      {"audio_groups", {{{"isMusicLike", true}}, {{"volume_multiplier", "loud"}}}},
      {"splash_scenes", {"Logo", 7}},
      {"popul_notify_style", 256},
      {"custom_global_assets_version", -1},
      {"splash_duration", 1e300},
      {"video_player_scene_name", "Player"},
      {"hosts", {{"store", 80}}},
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
  EXPECT_EQ(s.hosts, defaults.hosts);
  EXPECT_FALSE(s.async_load);
  EXPECT_EQ(s.video_player_scene_name, "Player");

  // The faults are gathered into one entry that names each field. A host is named by its path,
  // "hosts.store".
  ASSERT_EQ(log.Entries().size(), 1u);
  const engine::LogEntry entry = log.Entries()[0];
  EXPECT_EQ(entry.level, engine::LogLevel::Error);
  for (const char* field :
       {"first_scene_name", "audio_groups", "splash_scenes", "popul_notify_style",
        "custom_global_assets_version", "splash_duration", "hosts.store"}) {
    EXPECT_NE(entry.message.find(field), std::string::npos) << field;
  }
  EXPECT_EQ(entry.message.find("video_player_scene_name"), std::string::npos);
}

// The ad delays run from none to a day of play: a negative one paced nothing, a huge one (2^63)
// meant no ad ever, and both were taken without a word.
TEST_F(KelvoSettingsTest, AnAdDelayOutOfRangeKeepsItsDefaultWithOneLine) {
  // Both ends of the range are allowed: 0 and 86400, which is 24 * 3600 seconds. Half a second
  // more is refused. A refused value falls back to its own default, 30 for interstitial and 0 for
  // rewarded, while the other delay is still read.
  const struct {
    json interstitial, rewarded;
    float interstitial_read, rewarded_read;
    // The message quotes the number as JSON writes it, so 90000.0 keeps its ".0" and 1e300 appears
    // as 1e+300. Two faults share one line, interstitial first.
    const char* said;  // the fields named as out of range; null: nothing is said
  } cases[] = {
      {0, 86400, 0, 86400, nullptr},
      {45.5, 3, 45.5f, 3, nullptr},
      {-1, 3, 30, 3, "ads_interstitial_delay = -1, not from 0 to 86400"},
      {9223372036854775808u, 0, 30, 0,
       "ads_interstitial_delay = 9223372036854775808, not from 0 to 86400"},
      {30, 86400.5, 30, 0, "ads_rewarded_vidoe_delay = 86400.5, not from 0 to 86400"},
      {90000.0, 3, 30, 3, "ads_interstitial_delay = 90000.0, not from 0 to 86400"},
      {30, -5.0, 30, 0, "ads_rewarded_vidoe_delay = -5.0, not from 0 to 86400"},
      {1e300, -0.25, 30, 0,
       "ads_interstitial_delay = 1e+300, not from 0 to 86400, ads_rewarded_vidoe_delay = -0.25, "
       "not from 0 to 86400"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.interstitial.dump() + " " + c.rewarded.dump());
    WriteRecord(json{
        {"ads_interstitial_delay", c.interstitial},
        {"ads_rewarded_vidoe_delay", c.rewarded},
        {"first_scene_name",
         "Intro"}}.dump());
    StartEngine();
    engine::LogCapture log;
    const KelvoSettingsData& s = KelvoSettings::settings();
    EXPECT_EQ(s.ads_interstitial_delay, c.interstitial_read);
    EXPECT_EQ(s.ads_rewarded_vidoe_delay, c.rewarded_read);
    // This field is in the record beside the delays to show that a refused delay does not stop the
    // rest from being read.
    EXPECT_EQ(s.first_scene_name, "Intro");
    if (!c.said) {
      EXPECT_TRUE(log.Entries().empty());
      continue;
    }
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries(engine::LogLevel::Error).size(), 1u);
    EXPECT_EQ(log.Entries()[0].message,
              std::string("KelvoSettings: record ProjectSettings has fields out of range (") +
                  c.said + "); their defaults are used");
  }
}

// A "hosts" object names the servers it moves; it used to replace the whole table, so every
// host it left out was unknown (an error each time it was asked) and the ad rules went to a bare
// path.
TEST_F(KelvoSettingsTest, TheHostsGivenTakeTheirNamesPlaceAndTheOthersKeepTheirDefaults) {
  WriteRecord(R"({"hosts": {"store": "https://127.0.0.1:8443", "analytics": "https://127.0.0.1:9/",
                            "collection": ""}})");
  StartEngine();
  engine::LogCapture log;
  const Linker::ProjectSettingsContainer defaults;
  // The result is a merge by name: store and analytics are replaced, promotion keeps its default,
  // and collection, which has no default, is added. An empty address is accepted without a
  // message.
  EXPECT_EQ(KelvoSettings::settings().hosts, (std::map<std::string, std::string, std::less<>>{
                                                 {"store", "https://127.0.0.1:8443"},
                                                 {"promotion", defaults.hosts.at("promotion")},
                                                 {"analytics", "https://127.0.0.1:9/"},
                                                 {"collection", ""}}));
  EXPECT_TRUE(log.Entries().empty());
}

// A plain http host was "a field of the wrong type" and took the whole table with it.
TEST_F(KelvoSettingsTest, AHostThatIsNotHttpsIsRefusedForWhatItIsAndKeepsItsDefault) {
  // The reason depends on the scheme: plain http, in any case, gets "https is required", and
  // anything else is "not an https address". The ending depends on the default: store and
  // promotion have one and fall back to it, analytics has an empty one and stays unset, and
  // collection has none and is left out.
  const struct {
    const char* name;
    const char* address;
    const char* said;
  } cases[] = {
      {"store", "http://store.example",
       "names host store at an address that is refused: https is required; its default "
       "https://store.example is used"},
      {"analytics", "HTTP://127.0.0.1/collect",
       "names host analytics at an address that is refused: https is required; it stays unset"},
      {"collection", "ftp://127.0.0.1/",
       "names host collection at an address that is refused: it is not an https address; it is "
       "left out"},
      {"promotion", "promo.example/Scr/",
       "names host promotion at an address that is refused: it is not an https address; its "
       "default https://promo.kelvo.example/Scr/ is used"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The host given beside it is taken.
    WriteRecord(json{{"hosts", {{c.name, c.address}, {"local", "https://127.0.0.1:8443"}}}}.dump());
    StartEngine();
    engine::LogCapture log;
    std::map<std::string, std::string, std::less<>> expected =
        Linker::ProjectSettingsContainer().hosts;
    // The expected table is the defaults plus the one good host, so a refused address must neither
    // change an entry nor add one.
    expected["local"] = "https://127.0.0.1:8443";
    EXPECT_EQ(KelvoSettings::settings().hosts, expected);
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries(engine::LogLevel::Error).size(), 1u);
    EXPECT_EQ(log.Entries()[0].message,
              std::string("KelvoSettings: record ProjectSettings ") + c.said);
    EXPECT_EQ(log.Entries()[0].message.find("wrong type"), std::string::npos);
  }
}

TEST_F(KelvoSettingsTest, EveryFieldIsReadFromTheRecord) {
  json record = RecordOf([](const Field& field) { return field.other; });
  // A key the settings do not know is skipped without a message, which the empty log below
  // confirms.
  record["a_field_from_a_later_build"] = "ignored";
  WriteRecord(record.dump());
  StartEngine();
  engine::LogCapture log;
  KelvoSettings::settings();
  EXPECT_TRUE(log.Entries().empty());
  // Ownership is taken out of the container because StartEngine resets it; a reference to the
  // first settings would dangle when the second record is loaded.
  const std::unique_ptr<KelvoSettingsData> read = std::move(KelvoSettings::container);

  // The same values in their plain forms.
  WriteRecord(RecordOf([](const Field& field) {
                // The second record holds the values as they should read back: "english" becomes
                // "English", and the languages "German", 30, "french" become "German", "Russian",
                // "French". Loading both must give equal settings.
                return field.other_reads_as.is_null() ? field.other : field.other_reads_as;
              }).dump());
  StartEngine();
  ExpectSameFields(*read, KelvoSettings::settings());

  const Linker::ProjectSettingsContainer defaults;
  // Comparing the two loads alone would miss a field that is read from neither, as both would hold
  // its default. This loop catches that case.
  for (const Field& field : kFields)
    EXPECT_FALSE(field.same(*read, defaults)) << field.key << " kept its default";
}

TEST_F(KelvoSettingsTest, EnumFieldsTakeNamesInAnyCaseOrNumbers) {
  struct Case {
    const char* field;
    nlohmann::json value;
    int expected;  // -1: not a value of the field, so the default stays and an error is logged
  };
  // The enums have different types, so they are compared as plain numbers. A name not listed here
  // falls through to the hotkey, so a further enum field needs its own branch.
  const auto value_of = [](const KelvoSettingsData& s, std::string_view field) {
    if (field == "transition_method")
      return static_cast<int>(s.transition_method);
    if (field == "audio_standard_lang")
      return static_cast<int>(s.audio_standard_lang);
    if (field == "locale_text_format")
      return static_cast<int>(s.locale_text_format);
    return static_cast<int>(s.resized_capture_hotkey);
  };
  // Numbers are accepted as JSON numbers or as texts, but booleans and fractions are not. For
  // locale_text_format, 257 has to be refused before it is narrowed: cut to a byte it would become
  // 1, a valid format.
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
      // The fallback is read from a fresh default object, so the table needs no expected number
      // for refused values.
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
  std::set<std::string> fields;
  for (const Field& field : kFields)
    fields.insert(field.key);
  // Comparing the sets works both ways: a field missing from the packaged record fails, and so
  // does a key in it that the table does not list.
  EXPECT_EQ(keys, fields);

  engine::Engine engine(engine::testing::WithPackagedResources());
  engine::LogCapture log;
  // The expected settings start from the defaults in the code and are then changed where the
  // packaged record differs on purpose. The first such field is the text format, which the record
  // sets to JsonSingleRoot instead of none.
  Linker::ProjectSettingsContainer product;
  product.locale_text_format = TextFormat::JsonSingleRoot;
  // The networks' demonstration credentials live in the packaged record alone.
  for (auto [key, field] :
       {std::pair{"demo_kidoz_token", &product.demo_kidoz_token},
        std::pair{"demo_applovin_sdk_key", &product.demo_applovin_sdk_key},
        std::pair{"demo_chartboost_signature", &product.demo_chartboost_signature}}) {
    *field = packaged.at(key).get<std::string>();
    // The expected value was just copied from the record, so the comparison at the end cannot
    // notice an empty one; that needs this check.
    EXPECT_FALSE(field->empty()) << key;
  }
  // So does the ad network's test account.
  product.edition_test_account =
      packaged.at("edition_test_account").get<std::map<std::string, std::string>>();
  EXPECT_EQ(product.edition_test_account.size(), 12u);
  ExpectSameFields(KelvoSettings::settings(), product);
  EXPECT_TRUE(log.Entries().empty());
}

TEST_F(KelvoSettingsTest, ResetMakesTheNextAccessLoadAgain) {
  WriteRecord(R"({"first_scene_name": "Intro"})");
  StartEngine();
  EXPECT_EQ(KelvoSettings::settings().first_scene_name, "Intro");
  KelvoSettings::isUnlockedProgress = true;

  // The file changes under a running engine, and the old value must stay until Reset. Reset also
  // clears the unlocked flag, and the next call of settings() reads the new text.
  WriteRecord(R"({"first_scene_name": "Outro"})");
  EXPECT_EQ(KelvoSettings::settings().first_scene_name, "Intro");  // loaded once
  KelvoSettings::Reset();
  EXPECT_EQ(KelvoSettings::container, nullptr);
  EXPECT_FALSE(KelvoSettings::isUnlockedProgress);
  EXPECT_EQ(KelvoSettings::settings().first_scene_name, "Outro");
}

// Android and the editor share the Android id, while the desktop has none. windows_analytics_id
// gives the Android id on each of the three platforms.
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
  // The largest 32-bit number stands for no custom version: the version is 1 and there is no
  // folder. Zero takes the version from the application's, joining its digits, so "1.2.3" gives
  // 123; an empty application version gives 1, this time with the folder "1". Another number is
  // used as it is.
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
    // settings() gives a reference that can be changed, so the version is set on the loaded object
    // and no record has to be written for each case.
    s.custom_global_assets_version = c.custom;
    EXPECT_EQ(s.global_assets_version(), c.version);
    EXPECT_EQ(s.global_assets_version_folder(), c.folder);
  }
}

// A record type of its own, to ask for the settings type as something it is not.
class OtherAsset : public DataAsset {};

// The type is looked up by its full dotted name, and the new object carries the defaults from the
// code. An unknown name and a known type that is not the one asked for both give null and one
// entry at exception level.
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
  // The name exists here, but a ProjectSettingsContainer is not an OtherAsset, so the request must
  // fail instead of returning an object of the wrong type.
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
