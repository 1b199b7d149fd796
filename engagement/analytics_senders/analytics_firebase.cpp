/*
 * Takes part in the analytics hub like a real sender, but Log only shortens the name and discards
 * it.
 */
#include "engagement/analytics_senders/analytics_firebase.h"

#include <exception>

#include "framework/analytics/analytics_manager.h"
#include "framework/services/utils.h"
#include "framework/startup/awake_static.h"

namespace Kelvo::AnalyticsLog {
namespace {

const AnalyticsManager::LogEventHandler& Subscriber() {
  static const AnalyticsManager::LogEventHandler handler(&AnalyticsFirebase::Log);
  return handler;
}

}  // namespace

void AnalyticsFirebase::Subscribe() {
  AwakeStatic::Done(typeid(AnalyticsFirebase));
  // Removed before it is added, so a second call still leaves one subscription. This needs
  // Subscriber to return the same handler each time, hence its static.
  AnalyticsManager::OnLogEvent() -= Subscriber();
  AnalyticsManager::OnLogEvent() += Subscriber();
}

void AnalyticsFirebase::Log(const std::string& event,
                            const std::optional<AnalyticsFields>& /*fields*/) {
  try {
    // The name its service would take; this edition sends nothing.
    const std::string name = event.substr(0, event_param_name_limit);
    // Marks the name as used on purpose, which keeps the compiler from warning.
    static_cast<void>(name);
  } catch (const std::exception& e) {
    Utils::LogException(e, "Firebase analytics");
  }
}

}  // namespace Kelvo::AnalyticsLog
