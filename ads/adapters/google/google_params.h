// What the AdMob adapters read from their mediation entry, and how they build an ad request.
//
// The parameters are the JSON record {"AppID", "banner_AdUnit", "inter_AdUnit",
// "reward_AdUnit"}; "DEMO" gives Google's published test ad units. A request carries the
// child-directed tag and the extras the network reads (content rating, families, no
// personalisation without consent).
//
//   std::optional<GoogleAdsParams> params = GoogleAdsParams::Read(entry.settings);
//   GoogleAdRequest request = GoogleAdsRequest::Build(content_settings, consent);
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ads/adapters/google/google_sdk.h"
#include "ads/mediation/ad_provider.h"

namespace Kelvo::ADS::Adapters {

struct GoogleAdsParams {
  // The record of a JSON text; none for an empty text or "DEMO" (raises for a broken text).
  static std::optional<GoogleAdsParams> Read(std::string_view json_settings);

  // "[ AppID  banner_AdUnit ...]": the fields that are set.
  std::string GetNotEmptyParams() const;

  std::string AppID;
  std::string banner_AdUnit;
  std::string inter_AdUnit;
  std::string reward_AdUnit;
};

// Google's published test ad units.
struct GoogleDemoUnits {
  static constexpr const char* banner = "ca-app-pub-3940256099942544/6300978111";
  static constexpr const char* interstitial = "ca-app-pub-3940256099942544/1033173712";
  static constexpr const char* rewarded = "ca-app-pub-3940256099942544/5224354917";
};

struct GoogleAdsRequest {
  // The tag and extras of `ad_content_settings`; without settings a plain request, whatever the
  // consent.
  static GoogleAdRequest Build(const std::optional<Core::AdContentSettings>& ad_content_settings,
                               bool consent);
};

}  // namespace Kelvo::ADS::Adapters
