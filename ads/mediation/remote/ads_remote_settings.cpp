/*
 * Turns the remote rules from JSON into one shared provider list and, for each ad type, an order
 * of indexes into it. Read checks the shape of the known keys and gives nothing if one has the
 * wrong type; absent and null keys are accepted. ParseAndOverwriteTo then applies the bounds,
 * merges equal entries, adds the fallback provider and replaces the orders, providers and location
 * in the settings together.
 */
#include "ads/mediation/remote/ads_remote_settings.h"

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>

namespace Kelvo::ADS::Core {
namespace {

using nlohmann::json;

// A missing or null text stays empty and unknown keys are ignored; a text of another type refuses
// the entry.
bool ReadEntry(const json& item, MediationInfo& info) {
  if (!item.is_object())
    return false;
  for (auto [key, field] : {std::pair{"net", &info.net}, std::pair{"label", &info.label},
                            std::pair{"settings", &info.settings}}) {
    const auto it = item.find(key);
    if (it == item.end() || it->is_null())
      continue;
    if (!it->is_string())
      return false;
    *field = it->get<std::string>();
  }
  return true;
}

// True with `list` untouched means the key was absent or null. One bad entry refuses the whole
// list, which is assigned only after every entry has been read.
bool ReadList(const json& object, const char* key,
              std::optional<std::vector<MediationInfo>>& list) {
  const auto it = object.find(key);
  if (it == object.end() || it->is_null())
    return true;
  if (!it->is_array())
    return false;
  std::vector<MediationInfo> entries;
  for (const json& item : *it) {
    MediationInfo info;
    if (!ReadEntry(item, info))
      return false;
    entries.push_back(std::move(info));
  }
  list = std::move(entries);
  return true;
}

// Compares network and variant only, and gives -1 when nothing matches. The pointers in
// `providers` must not be null.
int PositionOf(const std::vector<std::shared_ptr<MediationInfo>>& providers,
               const MediationInfo& info) {
  const auto it = std::find_if(providers.begin(), providers.end(),
                               [&](const auto& known) { return *known == info; });
  return it == providers.end() ? -1 : static_cast<int>(it - providers.begin());
}

}  // namespace

std::optional<AdsRemoteSettings> AdsRemoteSettings::Read(const json& object) {
  if (!object.is_object())
    return std::nullopt;
  AdsRemoteSettings rules;
  if (!ReadList(object, "Banner", rules.Banner) ||
      !ReadList(object, "Interstitial", rules.Interstitial) ||
      !ReadList(object, "Rewarded", rules.Rewarded)) {
    return std::nullopt;
  }
  if (const auto it = object.find("Location"); it != object.end() && !it->is_null()) {
    if (!it->is_string())
      return std::nullopt;
    rules.Location = it->get<std::string>();
  }
  return rules;
}

// When no list has an entry, returns false with `data` and `cuts` untouched. This is judged on the
// lists as received, before the bounds drop anything.
bool AdsRemoteSettings::ParseAndOverwriteTo(AdsSettingsData& data, RulesCuts* cuts) const {
  const auto given = [](const std::optional<std::vector<MediationInfo>>& list) {
    return list && !list->empty();
  };
  if (!given(Banner) && !given(Interstitial) && !given(Rewarded))
    return false;

  // Each list is taken to its bound, without entries whose texts are over theirs, and the
  // providers to theirs, with a place kept for the fallback.
  RulesCuts found;
  std::vector<MediationInfo> left_out;
  std::vector<std::shared_ptr<MediationInfo>> providers;
  const auto entries_of = [&](const std::optional<std::vector<MediationInfo>>& list) {
    std::vector<const MediationInfo*> entries;
    if (!list)
      return entries;
    for (size_t i = 0; i < list->size(); ++i) {
      // The bound counts places in the received list, so entries dropped for long texts use them
      // up too.
      if (i == RulesBounds::max_order_entries) {
        found.order_entries_past_bound += list->size() - i;
        break;
      }
      const MediationInfo& info = (*list)[i];
      if (!RulesBounds::Fits(info)) {
        ++found.entries_with_long_text;
        continue;
      }
      if (PositionOf(providers, info) < 0) {
        // Only a provider not yet known needs room; known ones are accepted even when the list is
        // full. With a bound of 10, say, nine are taken here and the tenth place stays for the
        // fallback. `left_out` holds a refused provider once, however many lists name it.
        if (providers.size() + 1 >= RulesBounds::max_providers) {
          if (std::find(left_out.begin(), left_out.end(), info) == left_out.end())
            left_out.push_back(info);
          continue;
        }
        // The first entry for a network and variant supplies the parameters; later equal entries
        // only reuse its index.
        providers.push_back(std::make_shared<MediationInfo>(info));
      }
      entries.push_back(&info);
    }
    return entries;
  };
  // The order of these calls matters: banner entries claim provider places first, then
  // interstitial, then rewarded.
  const std::vector<const MediationInfo*> banner = entries_of(Banner);
  const std::vector<const MediationInfo*> interstitial = entries_of(Interstitial);
  const std::vector<const MediationInfo*> rewarded = entries_of(Rewarded);
  found.providers_past_bound = left_out.size();

  const MediationInfo fallback = MediationInfo::CreateKelvoTargetLow();
  if (PositionOf(providers, fallback) < 0)
    providers.push_back(std::make_shared<MediationInfo>(fallback));
  const int fallback_index = PositionOf(providers, fallback);

  // Banner [A, B] and Interstitial [B, C] give providers [A, B, C, fallback] and the orders [0, 1,
  // 3] and [1, 2, 3]. A list that is absent or empty gives an empty order.
  const auto order_of = [&](const std::optional<std::vector<MediationInfo>>& list,
                            const std::vector<const MediationInfo*>& entries) {
    std::vector<int> order;
    if (!given(list))
      return order;
    for (const MediationInfo* info : entries)
      order.push_back(PositionOf(providers, *info));
    // The placeholder ends every order, even one that names it already.
    if (fallback_index > 0)
      order.push_back(fallback_index);
    return order;
  };
  data.Banner = order_of(Banner, banner);
  data.Interstitial = order_of(Interstitial, interstitial);
  data.Rewarded = order_of(Rewarded, rewarded);
  // Moved only after the three orders are built, since they look up their indexes in this list.
  data.providers = std::move(providers);
  // A location over its bound is dropped whole, not shortened, and counted as one long text.
  data.Location = Location.size() <= RulesBounds::max_location_bytes ? Location : "";
  found.long_texts += Location.size() > RulesBounds::max_location_bytes;
  if (cuts)
    *cuts = found;
  return true;
}

}  // namespace Kelvo::ADS::Core
