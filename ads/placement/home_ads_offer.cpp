/*
 * Seeds the set with one scene name; the flag constructor delegates to the default one.
 */
#include "ads/placement/home_ads_offer.h"

#include "framework/game/scenes.h"

namespace Kelvo::PopularNotify {

HomeAdsOffer::HomeAdsOffer() : home_ads_after_end{ToString(Scenes::Scene12)} {}

HomeAdsOffer::HomeAdsOffer(bool) : HomeAdsOffer() {}

}  // namespace Kelvo::PopularNotify
