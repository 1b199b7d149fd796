// A settings record in one line, for the remote rules' tests: the providers' identifiers, then
// each order ("-" when it is absent), then the location when there is one.
//
//   EXPECT_EQ(RulesText(record), "AdMob_High,KelvoTarget_Low | B 0,1 | I - | R ");
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ads/mediation/ads_settings_data.h"

namespace Kelvo::ADS::Core::testing {

inline std::string RulesText(const AdsSettingsData& data) {
  std::string text;
  for (const auto& info : data.providers) {
    if (!text.empty())
      text += ',';
    text += info ? info->identifier() : "(none)";
  }
  const auto order = [&text](const char* name, const std::optional<std::vector<int>>& indices) {
    text += " | ";
    text += name;
    text += ' ';
    if (!indices) {
      text += '-';
      return;
    }
    for (size_t i = 0; i < indices->size(); ++i) {
      if (i)
        text += ',';
      text += std::to_string((*indices)[i]);
    }
  };
  order("B", data.Banner);
  order("I", data.Interstitial);
  order("R", data.Rewarded);
  if (!data.Location.empty()) {
    text += " | ";
    text += data.Location;
  }
  return text;
}

}  // namespace Kelvo::ADS::Core::testing
