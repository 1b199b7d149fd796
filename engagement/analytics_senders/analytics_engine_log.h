// The engine-analytics sender: every event of the analytics hub becomes a custom event of the
// engine's analytics service.
//
// "StartApplication" and "CloseApplication" go without data, "LogScreen" with the one datum
// "screen" (the screen's name), any other event with its fields as they are. A failure of the
// service is logged and the run goes on; it never reaches the code that logged the event.
//
//   AnalyticsEngineLog::Subscrbe();   // the start-up hook, before the first scene
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/analytics/analytics_fields.h"

namespace Kelvo::AnalyticsLog {

class AnalyticsEngineLog {
 public:
  // The start-up hook: subscribes Log to the hub, once.
  static void Subscrbe();
  // The hub's subscriber.
  static void Log(const std::string& event, const std::optional<AnalyticsFields>& fields);
  // A custom event without data.
  static void LogEvent(std::string_view event);
};

}  // namespace Kelvo::AnalyticsLog
