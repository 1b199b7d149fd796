// The engine's analytics service: custom events, each a name with named data.
//
// A port of the engine's device facility (DeviceState::analytics). No analytics service is
// reachable from this machine, so the stand-in writes each event to the log; tests install fakes
// (one may fail as the service can).
//
//   if (auto service = engine::DeviceState::Current().analytics)
//     service->CustomEvent("LogScreen", {{"screen", "MainMenu"}});
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

using AnalyticsData = std::vector<std::pair<std::string, std::string>>;

class AnalyticsService {
 public:
  virtual ~AnalyticsService() = default;
  // Sends the custom event `name` with `data` (none for an empty list). A failure raises an
  // exception.
  virtual void CustomEvent(std::string_view name, const AnalyticsData& data) = 0;
};

// Writes "Analytics service: custom event <name>" and its data as " key=value" pairs.
class LoggingAnalyticsService final : public AnalyticsService {
 public:
  void CustomEvent(std::string_view name, const AnalyticsData& data) override;
};

}  // namespace engine
