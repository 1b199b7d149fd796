// The promotion module's platform helpers: the platform number the server knows, and the filter
// that keeps only the apps worth promoting on this device.
//
//   std::vector<PromoItem> shown = ServiceUtils::FilterPromoSets(data.promo_set);
#pragma once

#include <span>
#include <string>
#include <vector>

#include "engagement/promo/promo_data.h"
#include "engine/objects/game_static.h"

namespace PromoPlugin {

class ServiceUtils {
 public:
  static constexpr int ANDROID_PLATFORM = 0;
  static constexpr int IOS_PLATFORM = 1;

  // The override when one is set, else 0: this build runs on no iPhone.
  static int GetPlatform();
  static void OverridePlatform(int target);
  // "Android", "IOS", "WP", or empty; below 0 the running platform's.
  static std::string GetPlatformName(int p);
  // The running app's store identifier.
  static std::string GetAppBundle();
  // On Android: the input without the running app, apps of weight 0 or less and apps already
  // installed (all of it when there is no package manager); in the editor the whole input; on
  // other platforms nothing.
  static std::vector<PromoItem> FilterPromoSets(std::span<const PromoItem> input);

  // -1: no override.
  static inline engine::GameStatic<int> platform_override{-1};
};

}  // namespace PromoPlugin
