/*
 * Fills a settings record from JSON or from the project's provider parameters. The Read helpers
 * each check one value and write their target only on success, so ReadJson can refuse one key and
 * still take the others. OverwriteFromKelvoSettings sorts the parameters into four fixed
 * candidates, makes providers of those in use and builds the orders from their final positions.
 */
#include "ads/mediation/ads_settings_data.h"

#include <array>
#include <nlohmann/json.hpp>

#include "framework/settings/kelvo_settings.h"

namespace Kelvo::ADS::Core {
namespace {

using nlohmann::json;

bool ReadOrder(const json& value, std::optional<std::vector<int>>& order) {
  if (value.is_null()) {
    // Null makes the order absent, while [] makes it present but empty, and the ads manager still
    // makes a manager for that.
    order.reset();
    return true;
  }
  if (!value.is_array())
    return false;
  // Collected apart, so that [0, "x"] is refused without touching the order already there.
  std::vector<int> indices;
  for (const json& item : value) {
    if (!item.is_number_integer())
      return false;
    indices.push_back(item.get<int>());
  }
  order = std::move(indices);
  return true;
}

bool ReadText(const json& value, std::string& text) {
  if (value.is_null()) {
    text.clear();
    return true;
  }
  if (!value.is_string())
    return false;
  text = value.get<std::string>();
  return true;
}

bool ReadByte(const json& value, uint8_t& flag) {
  // Compared as a 64-bit number before narrowing, so 256 is refused instead of wrapping to 0. Null
  // is refused too, unlike in the other readers.
  if (!value.is_number_integer() || value.get<int64_t>() < 0 || value.get<int64_t>() > 255)
    return false;
  flag = static_cast<uint8_t>(value.get<int64_t>());
  return true;
}

bool ReadProviders(const json& value, std::vector<std::shared_ptr<MediationInfo>>& providers) {
  if (value.is_null()) {
    providers.clear();
    return true;
  }
  if (!value.is_array())
    return false;
  std::vector<std::shared_ptr<MediationInfo>> read;
  for (const json& item : value) {
    if (item.is_null()) {
      // A null entry keeps its place: in [null, {...}] the second provider is still index 1 for
      // the orders.
      read.push_back(nullptr);
      continue;
    }
    if (!item.is_object())
      return false;
    auto info = std::make_shared<MediationInfo>();
    for (auto [key, field] : {std::pair{"net", &info->net}, std::pair{"label", &info->label},
                              std::pair{"settings", &info->settings}}) {
      // A missing key leaves that field at its default, but one of the wrong kind refuses the
      // whole list.
      if (auto it = item.find(key); it != item.end() && !ReadText(*it, *field))
        return false;
    }
    read.push_back(std::move(info));
  }
  providers = std::move(read);
  return true;
}

// The Google ad units of one candidate provider, as its adapter reads them.
struct GoogleParams {
  std::string AppID;
  std::string banner_AdUnit;
  std::string inter_AdUnit;
  std::string reward_AdUnit;
  // Set once a parameter falls to this candidate; those without it get no provider.
  bool used = false;

  // Compact JSON in this field order, as the Google adapters read it.
  std::string ToJson() const {
    // dump() adds the quotes and escapes each value. A unit that was not given is written as ""
    // and its key stays.
    return "{\"AppID\":" + json(AppID).dump() + ",\"banner_AdUnit\":" + json(banner_AdUnit).dump() +
           ",\"inter_AdUnit\":" + json(inter_AdUnit).dump() +
           ",\"reward_AdUnit\":" + json(reward_AdUnit).dump() + "}";
  }
};

bool Contains(const std::string& text, const char* part) {
  return text.find(part) != std::string::npos;
}

}  // namespace

bool AdsSettingsData::ReadJson(const json& object) {
  if (!object.is_object())
    return false;
  bool all = true;
  auto field = [&](const char* key, auto&& read) {
    if (auto it = object.find(key); it != object.end())
      all = read(*it) && all;
  };
  field("Banner", [&](const json& v) { return ReadOrder(v, Banner); });
  field("Interstitial", [&](const json& v) { return ReadOrder(v, Interstitial); });
  field("Rewarded", [&](const json& v) { return ReadOrder(v, Rewarded); });
  field("providers", [&](const json& v) { return ReadProviders(v, providers); });
  field("Location", [&](const json& v) { return ReadText(v, Location); });
  field("admob_app_id", [&](const json& v) { return ReadText(v, admob_app_id); });
  field("applovin_app_id", [&](const json& v) { return ReadText(v, applovin_app_id); });
  field("children_tagged", [&](const json& v) { return ReadByte(v, children_tagged); });
  field("for_families", [&](const json& v) { return ReadByte(v, for_families); });
  field("ask_consent", [&](const json& v) { return ReadByte(v, ask_consent); });
  return all;
}

bool AdsSettingsData::OverwriteFromKelvoSettings(engine::Platform platform) {
  const KelvoSettingsData& kelvo = KelvoSettings::settings();
  // The flags are set ahead of the early returns, so they are taken even when the result is false.
  set_childrenTagged(kelvo.advanced_ads_children_tagged);
  set_forFamilies(kelvo.advanced_ads_for_families);
  // The phone's other platform has no engine platform of its own here.
  if (platform != engine::Platform::Android)
    return false;
  const std::vector<ProviderSettings>& list = kelvo.android_provider_settings;
  // Returns before anything is cleared, so the providers and orders stay as they were.
  if (list.empty())
    return false;

  // Best first, and in step with `params` by index; the order lists inherit this ranking.
  const std::array<MediationInfo, 4> candidates = {
      MediationInfo("AdMob", "High", ""), MediationInfo("AdMob", "Mid", ""),
      MediationInfo("AdMob", "Low", ""), MediationInfo("AdMobRewarded", "", "")};
  std::array<GoogleParams, 4> params;
  for (const ProviderSettings& entry : list) {
    // Low is the default for a parameter that names no tier. The tests are case-sensitive and the
    // first match wins: "HIGHGAD_BANNER" sets the banner unit of candidate 0. A later entry for
    // the same unit replaces the earlier value.
    size_t candidate = 2;
    if (Contains(entry.param, "HIGHGAD")) {
      candidate = 0;
    } else if (Contains(entry.param, "MIDGAD")) {
      candidate = 1;
    } else if (Contains(entry.param, "REWARDED")) {
      params[3].used = true;
      params[3].reward_AdUnit = entry.value;
      continue;
    }
    GoogleParams& p = params[candidate];
    p.used = true;
    if (Contains(entry.param, "INTERSTITIAL"))
      p.inter_AdUnit = entry.value;
    else if (Contains(entry.param, "BANNER"))
      p.banner_AdUnit = entry.value;
  }

  providers.clear();
  // Makes all three orders present even if they stay empty.
  Banner.emplace();
  Interstitial.emplace();
  Rewarded.emplace();
  for (size_t i = 0; i < candidates.size(); ++i) {
    if (!params[i].used)
      continue;
    // The position in `providers`, not the candidate number. With just High and the rewarded
    // candidate in use, the latter (i = 3) gets index 1, and Rewarded becomes [1].
    const int index = static_cast<int>(providers.size());
    auto info = std::make_shared<MediationInfo>(candidates[i]);
    info->settings = params[i].ToJson();
    providers.push_back(std::move(info));
    // A provider joins just the orders it has a unit for; with no units it is listed but never
    // tried.
    if (!params[i].banner_AdUnit.empty())
      Banner->push_back(index);
    if (!params[i].inter_AdUnit.empty())
      Interstitial->push_back(index);
    if (!params[i].reward_AdUnit.empty())
      Rewarded->push_back(index);
  }
  return true;
}

}  // namespace Kelvo::ADS::Core
