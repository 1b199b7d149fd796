// The remote ad rules: a server's answer (or the cache file) read over a fresh record, then
// merged with a packaged record, as the phone does before the ads manager walks the orders.
#include <memory>

#include "ads/mediation/ads_settings_data.h"
#include "ads/mediation/remote/rules_bounds.h"
#include "fuzz/fuzz_target.h"

namespace {

using Kelvo::ADS::Core::AdsSettingsData;
using Kelvo::ADS::Core::MediationInfo;
using Kelvo::ADS::Core::RulesBounds;

// The promise the ads manager relies on: every order names a provider of the list, and every
// flag is yes, no or not set.
bool Walkable(const AdsSettingsData& data) {
  const int count = static_cast<int>(data.providers.size());
  for (const auto* order : {&data.Banner, &data.Interstitial, &data.Rewarded}) {
    if (!*order)
      continue;
    for (int index : **order) {
      if (index < 0 || index >= count)
        return false;
    }
  }
  return data.children_tagged <= 2 && data.for_families <= 2 && data.ask_consent <= 2;
}

// What the rules may hold at most; `extra` counts the fallback provider the merge may add to the
// list. Each order may end with the fallback on top of the entries the rules give.
bool WithinBounds(const AdsSettingsData& data, size_t extra) {
  if (data.providers.size() > RulesBounds::max_providers + extra)
    return false;
  for (const auto& info : data.providers) {
    if (info && !RulesBounds::Fits(*info))
      return false;
  }
  for (const auto* order : {&data.Banner, &data.Interstitial, &data.Rewarded}) {
    if (*order && (*order)->size() > RulesBounds::max_order_entries + 1)
      return false;
  }
  return data.Location.size() <= RulesBounds::max_location_bytes &&
         data.admob_app_id.size() <= RulesBounds::max_app_id_bytes &&
         data.applovin_app_id.size() <= RulesBounds::max_app_id_bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  AdsSettingsData rules;
  if (!rules.Overwrite(fuzz::Text(data, size))) {
    FUZZ_CHECK(rules.providers.empty() && !rules.Banner && !rules.Interstitial);
    return 0;
  }
  FUZZ_CHECK(!rules.providers.empty());
  FUZZ_CHECK(Walkable(rules));
  FUZZ_CHECK(WithinBounds(rules, 0));
  AdsSettingsData packaged;
  packaged.providers = {std::make_shared<MediationInfo>("AdMob", "High", "{}"),
                        std::make_shared<MediationInfo>("Vungle", "", "DEMO")};
  packaged.Banner = std::vector<int>{0};
  packaged.Interstitial = std::vector<int>{1, 0};
  rules.Overwrite(packaged);
  FUZZ_CHECK(Walkable(rules));
  FUZZ_CHECK(WithinBounds(rules, 1));
  return 0;
}
