/*
 * Trims a parsed settings record to fixed limits and turns the tally of what was lost into log
 * text. The provider list is cut first, because the length it keeps decides which order entries
 * may stay; the orders are shortened next and the free texts come last. The counters are added to,
 * not set, so one tally can span several calls.
 */
#include "ads/mediation/remote/rules_bounds.h"

#include <algorithm>

#include "ads/mediation/ads_settings_data.h"

namespace Kelvo::ADS::Core {

bool RulesBounds::Fits(const MediationInfo& info) {
  return info.net.size() <= max_name_bytes && info.label.size() <= max_name_bytes &&
         info.settings.size() <= max_settings_bytes;
}

std::vector<std::string> RulesCuts::Lines() const {
  using std::to_string;
  std::vector<std::string> lines;
  if (providers_past_bound > 0) {
    lines.push_back("AdsSettings: the ad rules name " + to_string(providers_past_bound) +
                    " providers past the first " + to_string(RulesBounds::max_providers) +
                    "; they are left out");
  }
  if (entries_with_long_text > 0) {
    lines.push_back("AdsSettings: " + to_string(entries_with_long_text) +
                    " provider entries of the ad rules have a name over " +
                    to_string(RulesBounds::max_name_bytes) + " or parameters over " +
                    to_string(RulesBounds::max_settings_bytes) + " characters; they are left out");
  }
  if (order_entries_past_bound > 0) {
    lines.push_back("AdsSettings: " + to_string(order_entries_past_bound) +
                    " order entries of the ad rules past the first " +
                    to_string(RulesBounds::max_order_entries) + " of their order are left out");
  }
  if (long_texts > 0) {
    lines.push_back("AdsSettings: " + to_string(long_texts) +
                    " location or app id texts of the ad rules over their bound are dropped");
  }
  return lines;
}

void BoundRecord(AdsSettingsData& data, RulesCuts& cuts) {
  const size_t kept = std::min(data.providers.size(), RulesBounds::max_providers);
  cuts.providers_past_bound += data.providers.size() - kept;
  data.providers.resize(kept);
  for (auto& info : data.providers) {
    // Entries that are already null are passed over and not counted.
    if (info && !RulesBounds::Fits(*info)) {
      info = nullptr;
      ++cuts.entries_with_long_text;
    }
  }
  for (auto* order : {&data.Banner, &data.Interstitial, &data.Rewarded}) {
    if (!*order)
      continue;
    // With 50 providers, kept is 48 and the order {49, 0, 47} becomes {0, 47}. This runs before
    // the length check, so removed indices neither use up the order's bound nor count in
    // order_entries_past_bound. Negative indices pass through; the caller has to rule them out
    // first.
    std::erase_if(**order, [kept](int index) { return index >= static_cast<int>(kept); });
    if ((*order)->size() > RulesBounds::max_order_entries) {
      cuts.order_entries_past_bound += (*order)->size() - RulesBounds::max_order_entries;
      (*order)->resize(RulesBounds::max_order_entries);
    }
  }
  for (auto [text, bound] : {std::pair{&data.Location, RulesBounds::max_location_bytes},
                             std::pair{&data.admob_app_id, RulesBounds::max_app_id_bytes},
                             std::pair{&data.applovin_app_id, RulesBounds::max_app_id_bytes}}) {
    // A text exactly at its bound stays. An emptied app id is filled from the packaged record when
    // that is merged in later.
    if (text->size() > bound) {
      text->clear();
      ++cuts.long_texts;
    }
  }
}

}  // namespace Kelvo::ADS::Core
