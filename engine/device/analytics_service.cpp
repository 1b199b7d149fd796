/*
 * Turns a custom event into one log line, keeping its pairs in list order.
 */
#include "engine/device/analytics_service.h"

#include "engine/log.h"

namespace engine {

void LoggingAnalyticsService::CustomEvent(std::string_view name, const AnalyticsData& data) {
  std::string line = "Analytics service: custom event " + std::string(name);
  for (const auto& [key, value] : data)
    line += " " + key + "=" + value;
  Log::Info(line);
}

}  // namespace engine
