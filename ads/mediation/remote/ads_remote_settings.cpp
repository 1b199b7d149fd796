#include "ads/mediation/remote/ads_remote_settings.h"

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>

namespace Kelvo::ADS::Core {
namespace {

using nlohmann::json;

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

bool AdsRemoteSettings::ParseAndOverwriteTo(AdsSettingsData& data) const {
  const auto given = [](const std::optional<std::vector<MediationInfo>>& list) {
    return list && !list->empty();
  };
  if (!given(Banner) && !given(Interstitial) && !given(Rewarded))
    return false;

  std::vector<std::shared_ptr<MediationInfo>> providers;
  for (const auto* list : {&Banner, &Interstitial, &Rewarded}) {
    if (!*list)
      continue;
    for (const MediationInfo& info : **list) {
      if (PositionOf(providers, info) < 0)
        providers.push_back(std::make_shared<MediationInfo>(info));
    }
  }
  const MediationInfo fallback = MediationInfo::CreateKelvoTargetLow();
  if (PositionOf(providers, fallback) < 0)
    providers.push_back(std::make_shared<MediationInfo>(fallback));
  const int fallback_index = PositionOf(providers, fallback);

  const auto order_of = [&](const std::optional<std::vector<MediationInfo>>& list) {
    std::vector<int> order;
    if (!given(list))
      return order;
    for (const MediationInfo& info : *list)
      order.push_back(PositionOf(providers, info));
    // The placeholder ends every order, even one that names it already.
    if (fallback_index > 0)
      order.push_back(fallback_index);
    return order;
  };
  data.Banner = order_of(Banner);
  data.Interstitial = order_of(Interstitial);
  data.Rewarded = order_of(Rewarded);
  data.providers = std::move(providers);
  data.Location = Location;
  return true;
}

}  // namespace Kelvo::ADS::Core
