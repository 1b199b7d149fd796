/*
 * Loads the project settings on first use and keeps them for later callers.
 * KelvoSettings::settings calls Init, which stores what Load returns: a default record with the
 * fields of the packaged JSON laid over it. FieldReader picks a Read overload by each field's C++
 * type and collects complaints instead of stopping, so one bad field costs only itself. When the
 * record cannot be read at all, the defaults are used and the reason is logged. The version
 * getters derive their answers from the loaded fields.
 */
#include "framework/settings/kelvo_settings.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>

#include "engine/current.h"
#include "engine/io/json_view.h"
#include "engine/io/resources.h"
#include "engine/log.h"
#include "engine/platform.h"
#include "framework/services/const_settings.h"
#include "framework/settings/server_hosts.h"

namespace Kelvo {
namespace {

// Read into the compact tree rather than a record: every start reads the settings, and a
// record's maps and strings cost several times the tree's reading.
using Ref = engine::JsonView::Ref;

constexpr std::string_view kRecordName = "ProjectSettings";
constexpr std::string_view kRecordPath = "Resources/ProjectSettings.json";
// Must match the name in the type table of Utils::CreateDataAssetByName; otherwise CreateDefaults
// logs an exception and takes its fallback.
constexpr std::string_view kRecordType = "Kelvo.Linker.ProjectSettingsContainer";

// Each Read takes one JSON value into `out` and tells whether the value had the field's type;
// on false `out` may be partly written and is thrown away.

std::optional<int64_t> IntegerOf(Ref value) {
  if (value.kind() == engine::JsonView::Kind::Unsigned) {
    const uint64_t number = value.unsigned_integer();
    // An unsigned number above the signed maximum is refused, since the cast would turn it
    // negative.
    if (number > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
      return std::nullopt;
    return static_cast<int64_t>(number);
  }
  if (value.is_number_integer())
    return value.integer();
  return std::nullopt;
}

template <class Int>
bool ReadInteger(Ref value, Int& out) {
  const std::optional<int64_t> number = IntegerOf(value);
  // Compared as 64-bit before narrowing: 300 for a uint8_t field is refused instead of becoming
  // 44.
  if (!number || *number < std::numeric_limits<Int>::min() ||
      *number > std::numeric_limits<Int>::max()) {
    return false;
  }
  out = static_cast<Int>(*number);
  return true;
}

// Enumerations are written as their names or their numbers.
template <class E, class Parse>
bool ReadEnum(Ref value, E& out, Parse parse) {
  std::optional<E> parsed;
  if (value.is_string()) {
    parsed = parse(value.text());
  } else if (const std::optional<int64_t> number = IntegerOf(value)) {
    // A number goes through the same parser as its decimal text, 2 as "2", so the parser alone
    // decides which values exist.
    parsed = parse(std::to_string(*number));
  }
  if (!parsed)
    return false;
  out = *parsed;
  return true;
}

bool Read(Ref value, bool& out) {
  if (!value.is_boolean())
    return false;
  out = value.boolean();
  return true;
}

bool Read(Ref value, float& out) {
  if (!value.is_number())
    return false;
  const double number = value.number();
  // Checked as a double, because a value beyond float's range has no defined conversion.
  if (std::fabs(number) > std::numeric_limits<float>::max())
    return false;
  out = static_cast<float>(number);
  return true;
}

bool Read(Ref value, uint8_t& out) {
  return ReadInteger(value, out);
}
bool Read(Ref value, int32_t& out) {
  return ReadInteger(value, out);
}
bool Read(Ref value, uint32_t& out) {
  return ReadInteger(value, out);
}

bool Read(Ref value, std::string& out) {
  if (!value.is_string())
    return false;
  // The text is copied into the string, so the settings do not depend on the JSON tree, which ends
  // with Load.
  out = value.text();
  return true;
}

bool Read(Ref value, Languages::Language& out) {
  return ReadEnum(value, out, Languages::ParseLanguage);
}

bool Read(Ref value, TextFormat& out) {
  return ReadEnum(value, out, ParseTextFormat);
}

bool Read(Ref value, SceneManagement::TransitionMethod& out) {
  return ReadEnum(value, out, SceneManagement::ParseTransitionMethod);
}

bool Read(Ref value, engine::KeyCode& out) {
  if (value.is_string()) {
    // An unknown key name is refused, while an unknown number is accepted below.
    const std::optional<engine::KeyCode> key = engine::ParseKeyCode(value.text());
    if (!key)
      return false;
    out = *key;
    return true;
  }
  // Stored key codes may name keys the engine has no name for.
  int code = 0;
  if (!ReadInteger(value, code))
    return false;
  out = static_cast<engine::KeyCode>(code);
  return true;
}

// Nested records: a missing member keeps the member's own default, as a missing field does.
template <class T>
bool ReadMember(Ref object, const char* name, T& out) {
  const Ref member = object.Find(name);
  // Absence counts as success; only a member that is present with the wrong type makes the
  // enclosing record fail.
  return !member || Read(member, out);
}

bool Read(Ref value, PathInfo& out) {
  // The chain stops at the first bad member and refuses the whole value: a good "prefix" beside a
  // numeric "postfix" is dropped too.
  return value.is_object() && ReadMember(value, "prefix", out.prefix) &&
         ReadMember(value, "postfix", out.postfix);
}

bool Read(Ref value, AudioGroupSettings& out) {
  return value.is_object() && ReadMember(value, "isMusicLike", out.isMusicLike) &&
         ReadMember(value, "isSoloGroup", out.isSoloGroup) &&
         ReadMember(value, "volume_multiplier", out.volume_multiplier);
}

bool Read(Ref value, ProviderSettings& out) {
  return value.is_object() && ReadMember(value, "paramIndex", out.paramIndex) &&
         ReadMember(value, "param", out.param) && ReadMember(value, "value", out.value);
}

// Named texts (the ad network's test account ids).
bool Read(Ref value, std::map<std::string, std::string>& out) {
  if (!value.is_object())
    return false;
  // Once one member is not a text, the flag makes the remaining visits do nothing, and the whole
  // map is refused.
  bool all_texts = true;
  value.EachMember([&](std::string_view name, Ref text) {
    if (!all_texts || !text.is_string()) {
      all_texts = false;
      return;
    }
    out[std::string(name)] = text.text();
  });
  return all_texts;
}

// A list left unset (null) is empty.
template <class T>
bool Read(Ref value, std::vector<T>& out) {
  // FieldReader passes in a fresh empty list and then moves it over the field, so null replaces
  // even a filled default list with an empty one.
  if (value.is_null())
    return true;
  if (!value.is_array())
    return false;
  for (size_t i = 0; i < value.size(); ++i) {
    // A new element each time, so a member missing from one entry takes its type's default and not
    // the previous entry's value. One bad entry refuses the whole list.
    T element{};
    if (!Read(value[i], element))
      return false;
    out.push_back(std::move(element));
  }
  return true;
}

// A number as JSON writes it: the fewest digits that read back the same, a whole one written as a
// float with ".0".
std::string Dumped(Ref number) {
  switch (number.kind()) {
    case engine::JsonView::Kind::Integer:
      return std::to_string(number.integer());
    case engine::JsonView::Kind::Unsigned:
      return std::to_string(number.unsigned_integer());
    default:
      break;
  }
  char text[64];
  const auto [end, error] = std::to_chars(text, text + sizeof text, number.number());
  std::string shown(text, error == std::errc() ? end : text);
  // The shortest form of 7.0 is "7", which becomes "7.0"; a text with a point or an exponent, such
  // as "1e+30", is left alone.
  if (shown.find_first_of(".eE") == std::string::npos)
    shown += ".0";
  return shown;
}

std::string Shown(float number) {
  char text[32];
  // Six significant digits without trailing zeros, so a bound of 300 reads "300" and one of 0.5
  // reads "0.5".
  std::snprintf(text, sizeof text, "%g", static_cast<double>(number));
  return text;
}

// Takes the record's fields over their defaults. A field of the wrong type, or a number out of
// its field's range, keeps its default; each kind is said in one line naming the fields. A host
// that is not https keeps its default with a line of its own.
class FieldReader {
 public:
  explicit FieldReader(Ref record) : record_(record) {}

  template <class T>
  void operator()(const char* name, T& field) {
    const Ref member = record_.Find(name);
    if (!member)
      return;
    // Read works on a fresh value, so a half-read one never reaches the field. It also means that
    // a list or map in the record replaces the default one whole; only Hosts merges.
    T value{};
    if (Read(member, value)) {
      field = std::move(value);
    } else {
      Name(wrong_, name);
    }
  }

  // A number that must lie from `low` to `high`.
  void operator()(const char* name, float& field, float low, float high) {
    const Ref member = record_.Find(name);
    if (!member)
      return;
    if (!member.is_number()) {
      Name(wrong_, name);
      return;
    }
    const double value = member.number();
    // Both bounds are allowed. Written as a negated "inside" test so that a NaN, which fails every
    // comparison, would count as out of range. With bounds 0 and 300, -1 is reported as "name =
    // -1, not from 0 to 300".
    if (!(value >= low && value <= high)) {
      Name(out_of_range_, std::string(name) + " = " + Dumped(member) + ", not from " + Shown(low) +
                              " to " + Shown(high));
    } else {
      field = static_cast<float>(value);
    }
  }

  // Named server addresses over the defaults: each one given takes its name's place and the
  // others stay; an empty one leaves its server unset.
  void Hosts(const char* name, std::map<std::string, std::string, std::less<>>& hosts) {
    const Ref member = record_.Find(name);
    if (!member)
      return;
    if (!member.is_object()) {
      Name(wrong_, name);
      return;
    }
    member.EachMember([&](std::string_view host_name, Ref address) {
      const std::string host(host_name);
      if (!address.is_string()) {
        // Named as "hosts.<name>" when the field is "hosts"; the other addresses are still taken.
        Name(wrong_, std::string(name) + "." + host);
        return;
      }
      const std::string text(address.text());
      // An empty text skips the check, because it is the way to unset a server. An empty refusal
      // therefore means that the address is stored.
      const std::string refusal = text.empty() ? "" : ServerHosts::Refusal(text);
      if (refusal.empty()) {
        hosts[host] = text;
        return;
      }
      // The address itself is not repeated: it may carry a user part.
      const auto kept = hosts.find(host);
      refused_.push_back("names host " + host + " at an address that is refused: " + refusal +
                         "; " +
                         (kept == hosts.end()    ? std::string("it is left out")
                          : kept->second.empty() ? std::string("it stays unset")
                                                 : "its default " + kept->second + " is used"));
    });
  }

  // The lines that say what was not taken, each to be logged as an error.
  std::vector<std::string> Problems() const {
    // At most one line for wrong types and one for ranges, then one per refused host. Each is
    // worded to follow "record ProjectSettings" in Load's message.
    std::vector<std::string> lines;
    if (!wrong_.empty())
      lines.push_back("has fields of the wrong type (" + wrong_ + "); their defaults are used");
    if (!out_of_range_.empty())
      lines.push_back("has fields out of range (" + out_of_range_ + "); their defaults are used");
    for (const std::string& refused : refused_)
      lines.push_back(refused);
    return lines;
  }

 private:
  static void Name(std::string& list, const std::string& what) {
    // The separator goes only between entries: "a", then "b", gives "a, b".
    list += list.empty() ? what : ", " + what;
  }

  Ref record_;
  std::string wrong_;
  std::string out_of_range_;
  std::vector<std::string> refused_;
};

// Lays the record's fields over those already in the data and returns the complaints. The strings
// are the member names looked up in the JSON, so their spelling is part of the record's format:
// after a change here, a record with the old name keeps the default without any message, since an
// absent member is no problem.
std::vector<std::string> ReadFields(Ref record, KelvoSettingsData& data) {
  FieldReader read(record);
  read("click_btn_sound", data.click_btn_sound);
  read("audio_controller_debug", data.audio_controller_debug);
  read("audio_standard_lang", data.audio_standard_lang);
  read("audio_groups", data.audio_groups);
  read("analytics_manager_debug", data.analytics_manager_debug);
  read("android_analytics_id", data.android_analytics_id);
  read("ios_analytics_id", data.ios_analytics_id);
  read("ads_manager_debug", data.ads_manager_debug);
  read("manager_google_debug", data.manager_google_debug);
  // The range form refuses a negative delay or one above the limit, and the default delay stays.
  read("ads_interstitial_delay", data.ads_interstitial_delay, 0,
       KelvoSettingsData::longest_ad_delay);
  read("ads_rewarded_vidoe_delay", data.ads_rewarded_vidoe_delay, 0,
       KelvoSettingsData::longest_ad_delay);
  read("ads_target_group", data.ads_target_group);
  read("advanced_ads_children_tagged", data.advanced_ads_children_tagged);
  read("advanced_ads_for_families", data.advanced_ads_for_families);
  read("advanced_ads_non_personalized", data.advanced_ads_non_personalized);
  read("advanced_ads_single_ad_mode", data.advanced_ads_single_ad_mode);
  read("android_provider_settings", data.android_provider_settings);
  read("ios_provider_settings", data.ios_provider_settings);
  read("ads_rules_key", data.ads_rules_key);
  read("demo_kidoz_token", data.demo_kidoz_token);
  read("demo_applovin_sdk_key", data.demo_applovin_sdk_key);
  read("demo_chartboost_signature", data.demo_chartboost_signature);
  read("async_load", data.async_load);
  read("splash_duration", data.splash_duration);
  read("transition_duration", data.transition_duration);
  read("splash_scenes", data.splash_scenes);
  read("first_scene_name", data.first_scene_name);
  read("video_player_scene_name", data.video_player_scene_name);
  read("transition_method", data.transition_method);
  read("available_languages", data.available_languages);
  read("localized_local_storage", data.localized_local_storage);
  read("locale_text_format", data.locale_text_format);
  read("locale_text_path", data.locale_text_path);
  read("localized_text_path", data.localized_text_path);
  read("asset_bundle_storage_enabled", data.asset_bundle_storage_enabled);
  read("global_bundle_storage_path", data.global_bundle_storage_path);
  read("custom_global_assets_version", data.custom_global_assets_version);
  read("asssetbundle_pathes", data.asssetbundle_pathes);
  read("popul_notify_style", data.popul_notify_style);
  read("popul_notify_background_res", data.popul_notify_background_res);
  read("experimental_logic", data.experimental_logic);
  read("portrait_orientation_only", data.portrait_orientation_only);
  read("itunes_app_url", data.itunes_app_url);
  read("ios_app_alias", data.ios_app_alias);
  read("static_awake_initialization", data.static_awake_initialization);
  read("resized_capture_hotkey", data.resized_capture_hotkey);
  read("locking_capture_aspects", data.locking_capture_aspects);
  // Merged by name, so a record may give one address and keep the default ones for the rest.
  read.Hosts("hosts", data.hosts);
  read("promo_key", data.promo_key);
  read("hidden_information_pass", data.hidden_information_pass);
  read("edition_test_account", data.edition_test_account);
  read("edition_analytics_key", data.edition_analytics_key);
  return read.Problems();
}

std::unique_ptr<KelvoSettingsData> CreateDefaults() {
  // Gives null when the type name is unknown or its type is not a KelvoSettingsData; Utils has
  // then already logged why.
  std::unique_ptr<KelvoSettingsData> defaults =
      Utils::CreateScriptableAsset<KelvoSettingsData>(kRecordPath, kRecordType);
  // The type table always holds the settings type, but readers must never meet a null record.
  if (!defaults)
    defaults = std::make_unique<Linker::ProjectSettingsContainer>();
  return defaults;
}

std::unique_ptr<KelvoSettingsData> Load() {
  const std::string defaults_note = "; the default settings are used";
  // Asked before Resources::Current is used, so settings can also be read while no engine is
  // running.
  if (!engine::Current<engine::Resources>::Exists()) {
    engine::Log::Info("KelvoSettings: no engine is running to read the record ProjectSettings" +
                      defaults_note);
    return CreateDefaults();
  }
  const engine::Result<std::string> text =
      engine::Resources::Current().LoadText(std::string(kRecordName) + ".json");
  const std::optional<engine::JsonView> view = text ? engine::JsonView::Parse(*text) : std::nullopt;
  // Empty for two reasons, text that could not be loaded and text that is not JSON; the error
  // chosen next tells them apart.
  if (!view) {
    const engine::Error error = text ? engine::Resources::NotJsonRecord(kRecordName) : text.error();
    // A project without a packaged record gets a warning only; a record that exists but cannot be
    // used is an error.
    if (error.code == engine::ErrorCode::NotFound) {
      engine::Log::Warning("KelvoSettings: no packaged record ProjectSettings" + defaults_note);
    } else {
      engine::Log::Error("KelvoSettings: " + error.message + defaults_note);
    }
    return CreateDefaults();
  }
  const Ref record = view->root();
  // Valid JSON may still be a list or a single value, which has no fields to look up.
  if (!record.is_object()) {
    engine::Log::Error("KelvoSettings: record ProjectSettings is not a JSON object" +
                       defaults_note);
    return CreateDefaults();
  }
  // A new record starts with its defaults, so the JSON needs to name only the fields that differ.
  std::unique_ptr<KelvoSettingsData> data =
      Utils::CreateScriptableAsset<Linker::ProjectSettingsContainer>(kRecordPath);
  for (const std::string& problem : ReadFields(record, *data))
    engine::Log::Error("KelvoSettings: record ProjectSettings " + problem);
  return data;
}

}  // namespace

KelvoSettingsData::~KelvoSettingsData() = default;

// The editor shares the Android id, and the desktop gets an empty text. The switch has no default
// case, so a new platform falls through to the empty text as well until it is given a case.
std::string KelvoSettingsData::analytics_id() const {
  switch (engine::Application::platform()) {
    case engine::Platform::Android:
    case engine::Platform::Editor:
      return android_analytics_id;
    case engine::Platform::Desktop:
      break;
  }
  return "";
}

uint32_t KelvoSettingsData::global_assets_version() const {
  // The mark for "no version folder" is tested first, so it is not taken for a version itself. Of
  // the other values, 0 means the application's own version, and a value such as 7 is used as it
  // stands.
  if (custom_global_assets_version == PathInfo::without_version_folder)
    return 1;
  if (custom_global_assets_version != 0)
    return custom_global_assets_version;
  return ConstSettings::GetVersionNumber();
}

std::string KelvoSettingsData::global_assets_version_folder() const {
  // Tested here too, because global_assets_version answers 1 for the mark and the folder would
  // become "1" instead of being left out.
  if (custom_global_assets_version == PathInfo::without_version_folder)
    return "";
  return std::to_string(global_assets_version());
}

// Loads on the first call and gives the same record afterwards. Do not keep the reference across
// Init or Reset, which replace or drop the record.
KelvoSettingsData& KelvoSettings::settings() {
  if (!container)
    Init();
  return *container;
}

void KelvoSettings::Init() {
  // Reads again even when a record is already held, so changes made to the old record in memory
  // are not carried over.
  container = Load();
}

void KelvoSettings::Reset() {
  // The next call of settings() finds no record and loads it afresh.
  container.reset();
  isUnlockedProgress = false;
}

}  // namespace Kelvo
