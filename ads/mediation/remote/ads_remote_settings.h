// The short form of the remote ad rules: for each ad type the providers to try, best first, and
// a location for them.
//
//   {"Banner": [{"net": "AdMob", "label": "High", "settings": "..."}],
//    "Interstitial": [{"net": "AdMob", "label": "High"}, {"net": "Vungle"}],
//    "Location": "DE"}
//
// Turned into a settings record, the providers are the distinct entries of the three lists in
// the order first seen, with the fallback "KelvoTarget" / "Low" at the end unless a list names
// it; each order points into that list and ends with the fallback. Lists, entries, providers and
// the location are held to the bounds of rules_bounds.h.
//
//   std::optional<AdsRemoteSettings> rules = AdsRemoteSettings::Read(json);
//   if (rules && rules->ParseAndOverwriteTo(record)) ...
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "ads/mediation/ads_settings_data.h"
#include "ads/mediation/mediation_info.h"
#include "ads/mediation/remote/rules_bounds.h"

namespace Kelvo::ADS::Core {

class AdsRemoteSettings {
 public:
  // The rules of a JSON object of this form; none when `object` is not one (a list or an entry of
  // the wrong kind, a location that is not a text).
  static std::optional<AdsRemoteSettings> Read(const nlohmann::json& object);

  // Sets the providers, the three orders and the location of `data`, held to RulesBounds (what
  // it cut goes to `cuts` when given); false, with `data` as it was, when all three lists are
  // absent or empty.
  bool ParseAndOverwriteTo(AdsSettingsData& data, RulesCuts* cuts = nullptr) const;

  std::optional<std::vector<MediationInfo>> Banner;
  std::optional<std::vector<MediationInfo>> Interstitial;
  std::optional<std::vector<MediationInfo>> Rewarded;
  std::string Location;
};

}  // namespace Kelvo::ADS::Core
