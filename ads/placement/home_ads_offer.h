// The home-ads offer: the scenes after whose end the maker's own home ad would be offered
// ("Scene12", the last story level). It is kept with its data for the day the home ad box gets
// an offer of its own; in this game it is no scene offer, the scene loader never makes one, and
// nothing reads its scenes.
//
//   Kelvo::PopularNotify::HomeAdsOffer offer;
//   offer.home_ads_after_end.contains("Scene12");   // true
//   Kelvo::PopularNotify::HomeAdsOffer::ForceShowNextScene();   // does nothing
#pragma once

#include <set>
#include <string>

namespace Kelvo::PopularNotify {

class HomeAdsOffer {
 public:
  HomeAdsOffer();
  // The flag is not kept: the offer has no forced show.
  explicit HomeAdsOffer(bool is_force_show);

  // Would force the home ad on the next scene; there is none to force.
  static void ForceShowNextScene() {}

  std::set<std::string> home_ads_after_end;
};

}  // namespace Kelvo::PopularNotify
