/*
 * Carries events from the analytics hub to the device's analytics service. Subscrbe attaches Log
 * to the hub; Log chooses the data by the event's name and passes it to Send, directly or through
 * LogEvent. Send looks the service up at each call, so nothing is cached between events.
 */
#include "engagement/analytics_senders/analytics_engine_log.h"

#include <exception>

#include "engine/device.h"
#include "engine/device/analytics_service.h"
#include "framework/analytics/analytics_manager.h"
#include "framework/services/utils.h"
#include "framework/startup/awake_static.h"

namespace Kelvo::AnalyticsLog {
namespace {

// The device's analytics service has none on a phone without it: nothing is sent.
void Send(std::string_view event, const engine::AnalyticsData& data) {
  if (const auto& service = engine::DeviceState::Current().analytics)
    service->CustomEvent(event, data);
}

// The handler is created once and kept, so that removing and adding in Subscrbe refer to the same
// one.
const AnalyticsManager::LogEventHandler& Subscriber() {
  static const AnalyticsManager::LogEventHandler handler(&AnalyticsEngineLog::Log);
  return handler;
}

}  // namespace

void AnalyticsEngineLog::Subscrbe() {
  AwakeStatic::Done(typeid(AnalyticsEngineLog));
  // Removing first keeps a repeated call from subscribing twice, which would send each event
  // double.
  AnalyticsManager::OnLogEvent() -= Subscriber();
  AnalyticsManager::OnLogEvent() += Subscriber();
}

void AnalyticsEngineLog::Log(const std::string& event,
                             const std::optional<AnalyticsFields>& fields) {
  try {
    const bool has_fields = fields && !fields->empty();
    if (event == "StartApplication" || event == "CloseApplication") {
      LogEvent(event);
    } else if (event == "LogScreen") {
      if (has_fields) {
        const AnalyticsValue* message = fields->Find("message");
        // A screen event whose fields lack "message" still goes out, with an empty name; one
        // without fields is dropped.
        Send(event, {{"screen", message ? message->ToString() : std::string()}});
      }
    } else if (has_fields) {
      engine::AnalyticsData data;
      for (const auto& [key, value] : *fields)
        data.emplace_back(key, value.ToString());
      Send(event, data);
    } else {
      LogEvent(event);
    }
  } catch (const std::exception& e) {
    Utils::LogException(e, "AnalyticsEngineLog: engine analytics");
  }
}

void AnalyticsEngineLog::LogEvent(std::string_view event) {
  Send(event, {});
}

}  // namespace Kelvo::AnalyticsLog
