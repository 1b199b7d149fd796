// The names of the analytics events the modules report; the hub sends a value's name.
//
//   AnalyticsManager::Log(AnalyticsEvents::Promo, "click", "com.kelvo.cars");
#pragma once

#include <span>

#include "framework/services/enum_names.h"

namespace Kelvo {

enum class AnalyticsEvents : int {
  StartApplication = 0,
  CloseApplication = 1,
  LogScreen = 2,
  Promo = 3,
  VersionApplication = 4,
  Custom = 7,
  LevelComplete = 10,
  DownloadFromServer = 11,
  Notification = 12,
};

std::span<const EnumName<AnalyticsEvents>> EnumNames(AnalyticsEvents);

}  // namespace Kelvo
