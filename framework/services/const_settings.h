// Constants derived from the application itself: its store identifier, the links to store pages,
// the version as one number and where cached app icons live.
//
// The version number names the folder of versioned global assets, so "1.2.3" and "1.23" share
// one: every digit of the text counts, in order, and everything else is dropped. Store links
// carry a referral query that tells the store where a visit came from; the alias and the query's
// values are percent-encoded, so ordinary identifiers pass unchanged.
//
//   uint32_t number = ConstSettings::GetVersionNumber("1.2.3");  // 123
//   std::string link = ConstSettings::GetUTMLink("com.kelvo.cars", "Promo", "banner");
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/ads_interop/ad_types.h"

namespace Kelvo {

class ConstSettings {
 public:
  // The running application's store identifier: its package identifier (every platform of this
  // build names its store page that way).
  static std::string GetApplicationAlias();
  // The store page of `app_alias`: "market://details?id=" and the alias on Android and in the
  // editors, empty on the desktop players. An alias shorter than 2 characters is an error
  // (logged) and gives the empty string.
  static std::string GetMarketURL(std::string_view app_alias);
  // The store page with a referral query naming the source, medium, referring app (unless
  // `self_refferel`), ad type and campaign; the plain page when that or `utm_source` is empty.
  static std::string GetUTMLink(std::string_view app_alias, std::string_view utm_source,
                                std::string_view utm_medium,
                                ADS::AdType utm_content = ADS::AdType::None,
                                std::string_view utm_campaign = {}, bool self_refferel = false);
  // The running application's own store page, as the update buttons open it.
  static std::string GetApplicationMarketURL();

  // The running application's version as a number.
  static uint32_t GetVersionNumber();
  // The digits of `version_str` read as one unsigned 32-bit number; 1 when the text is empty,
  // holds no digit, or its digits do not fit.
  static uint32_t GetVersionNumber(std::string_view version_str);

  // The cache file of the icon of the app `alias`: "<persistent data>/KelvoPromo/<name>.png",
  // the name being the alias up to its first "/". The folder is created when missing. Empty
  // when the folder cannot be made (logged as "Create storage icon") or the name is not a plain
  // package name (letters, digits, "_", "." and "-", not starting with "."; logged).
  static std::string GetStorageIconPath(std::string_view alias);
};

}  // namespace Kelvo
