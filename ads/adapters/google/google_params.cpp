/*
 * Converts the JSON settings into the ad unit record, and the content settings and consent into
 * the request sent with each load.
 */
#include "ads/adapters/google/google_params.h"

#include "ads/adapters/adapter_params.h"

namespace Kelvo::ADS::Adapters {
namespace {

const char* RatingName(Core::ContentRating rating) {
  switch (rating) {
    case Core::ContentRating::G:
      return "G";
    case Core::ContentRating::PG:
      return "PG";
    case Core::ContentRating::T:
      return "T";
    case Core::ContentRating::MA:
      return "MA";
    case Core::ContentRating::None:
      // Build skips the extra for None, so the empty text is never sent as a rating.
      break;
  }
  return "";
}

}  // namespace

std::optional<GoogleAdsParams> GoogleAdsParams::Read(std::string_view json_settings) {
  const std::optional<nlohmann::json> record = ReadRecord(json_settings);
  if (!record)
    return std::nullopt;
  // Filled by position, so the order here must match the order of the struct's fields.
  return GoogleAdsParams{TextField(*record, "AppID"), TextField(*record, "banner_AdUnit"),
                         TextField(*record, "inter_AdUnit"), TextField(*record, "reward_AdUnit")};
}

std::string GoogleAdsParams::GetNotEmptyParams() const {
  return NotEmptyParams({{"AppID", &AppID},
                         {"banner_AdUnit", &banner_AdUnit},
                         {"inter_AdUnit", &inter_AdUnit},
                         {"reward_AdUnit", &reward_AdUnit}});
}

GoogleAdRequest GoogleAdsRequest::Build(
    const std::optional<Core::AdContentSettings>& ad_content_settings, bool consent) {
  // For example, rating T with both child flags off and no consent gives no child-directed tag and
  // two extras: max_ad_content_rating "T" and npa "1". With consent, only the rating remains.
  GoogleAdRequest request;
  if (!ad_content_settings)
    return request;
  if (ad_content_settings->tagged_for_children)
    request.tag_for_child_directed_treatment = true;
  if (ad_content_settings->content_rating != Core::ContentRating::None)
    request.extras.emplace("max_ad_content_rating",
                           RatingName(ad_content_settings->content_rating));
  if (ad_content_settings->is_designed_for_families)
    request.extras.emplace("is_designed_for_families", "true");
  if (!consent)
    request.extras.emplace("npa", "1");
  return request;
}

}  // namespace Kelvo::ADS::Adapters
