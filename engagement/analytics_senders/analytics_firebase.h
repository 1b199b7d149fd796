// A sender that subscribes to the analytics hub and sends nothing: it only cuts each event's name
// to the 40 characters its service would take.
//
//   AnalyticsFirebase::Subscribe();   // the start-up hook, after the first scene
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "framework/analytics/analytics_fields.h"

namespace Kelvo::AnalyticsLog {

class AnalyticsFirebase {
 public:
  static constexpr size_t event_param_name_limit = 40;

  // The start-up hook: subscribes Log to the hub, once.
  static void Subscribe();
  // The hub's subscriber; its failures are logged as "Firebase analytics".
  static void Log(const std::string& event, const std::optional<AnalyticsFields>& fields);
};

}  // namespace Kelvo::AnalyticsLog
