// The remote rules over the settings record: reading an answer (form A or form B) and merging
// the packaged record into an accepted one.
#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

#include "ads/mediation/ads_settings_data.h"
#include "ads/mediation/remote/ads_remote_settings.h"
#include "ads/mediation/remote/rules_bounds.h"

namespace Kelvo::ADS::Core {
namespace {

using Providers = std::vector<std::shared_ptr<MediationInfo>>;

// Every order names a provider of the list, and every flag is yes, no or not set: what the
// server sends (and the cache gives back) is checked before the ads manager walks it.
bool PointsIntoItsProviders(const AdsSettingsData& data) {
  const int count = static_cast<int>(data.providers.size());
  for (const auto* order : {&data.Banner, &data.Interstitial, &data.Rewarded}) {
    if (*order && std::any_of((*order)->begin(), (*order)->end(),
                              [count](int index) { return index < 0 || index >= count; })) {
      return false;
    }
  }
  return true;
}

bool FlagsKnown(const AdsSettingsData& data) {
  return data.children_tagged <= AdsSettingsData::not_set &&
         data.for_families <= AdsSettingsData::not_set &&
         data.ask_consent <= AdsSettingsData::not_set;
}

// Entries of their own, so the packaged record's entries are never changed through an accepted
// one.
Providers CopyOf(const Providers& providers) {
  Providers copy;
  for (const auto& info : providers)
    copy.push_back(info ? std::make_shared<MediationInfo>(*info) : nullptr);
  return copy;
}

bool Equal(const std::shared_ptr<MediationInfo>& a, const MediationInfo& b) {
  return a && *a == b;
}

}  // namespace

bool AdsSettingsData::Overwrite(std::string_view text, RulesCuts* cuts) {
  if (text.empty())
    return false;
  AdsSettingsData work = *this;
  const std::array<uint8_t, 3> kept = {children_tagged, for_families, ask_consent};
  work.children_tagged = work.for_families = work.ask_consent = not_set;
  // A text with a list of its own replaces the record's list rather than adding to it.
  if (const size_t at = text.find("providers");
      !work.providers.empty() && at != std::string_view::npos && at > 0) {
    work.providers.clear();
  }

  bool accepted = false;
  RulesCuts found;
  const nlohmann::json object = nlohmann::json::parse(text, nullptr, false);
  if (!object.is_discarded()) {
    AdsSettingsData form_a = work;
    if (form_a.ReadJson(object) && !form_a.providers.empty()) {
      // Read as the record's own form: its orders and flags must make sense, or the answer is
      // refused whole.
      if (!PointsIntoItsProviders(form_a) || !FlagsKnown(form_a))
        return false;
      BoundRecord(form_a, found);
      work = std::move(form_a);
      accepted = true;
    } else if (const std::optional<AdsRemoteSettings> form_b = AdsRemoteSettings::Read(object)) {
      accepted = form_b->ParseAndOverwriteTo(work, &found);
    }
  }
  if (!accepted)
    return false;
  if (cuts)
    *cuts = found;

  for (auto [flag, value] :
       {std::pair{&work.children_tagged, kept[0]}, std::pair{&work.for_families, kept[1]},
        std::pair{&work.ask_consent, kept[2]}}) {
    if (*flag == not_set)
      *flag = value;
  }
  *this = std::move(work);
  return true;
}

void AdsSettingsData::Overwrite(const AdsSettingsData& data) {
  if (!providers.empty()) {
    if (!data.providers.empty()) {
      for (const auto& info : providers) {
        if (!info || !info->settings.empty())
          continue;
        // The last equal packaged entry gives its parameters.
        for (const auto& packaged : data.providers) {
          if (Equal(packaged, *info))
            info->settings = packaged->settings;
        }
      }
      const MediationInfo fallback = MediationInfo::CreateKelvoTargetLow();
      const bool appended = std::none_of(providers.begin(), providers.end(),
                                         [&](const auto& info) { return Equal(info, fallback); });
      if (appended)
        providers.push_back(std::make_shared<MediationInfo>(fallback));
      const int fallback_index = static_cast<int>(providers.size()) - 1;
      for (auto [order, packaged] :
           {std::pair{&Banner, &data.Banner}, std::pair{&Interstitial, &data.Interstitial},
            std::pair{&Rewarded, &data.Rewarded}}) {
        if (!*packaged || (*packaged)->empty()) {
          // The game does not use this ad type, whatever the server says.
          *order = std::vector<int>{};
        } else if (appended) {
          if (!*order)
            order->emplace();
          (*order)->push_back(fallback_index);
        }
      }
    }
  } else {
    providers = CopyOf(data.providers);
  }
  if (admob_app_id.empty())
    admob_app_id = data.admob_app_id;
  if (applovin_app_id.empty())
    applovin_app_id = data.applovin_app_id;
  for (auto [flag, packaged] :
       {std::pair{&children_tagged, data.children_tagged},
        std::pair{&for_families, data.for_families}, std::pair{&ask_consent, data.ask_consent}}) {
    if (*flag == not_set)
      *flag = packaged;
  }
}

}  // namespace Kelvo::ADS::Core
