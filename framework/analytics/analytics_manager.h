// The analytics hub: every module reports its events here, and the senders subscribe here.
//
// The hub checks the event name (1 to 40 characters), writes a debug line when the settings ask
// for it, and passes the event to the subscribers on mobile platforms only. Its first use
// subscribes it to the engine's changes of the active scene (each reported as "LogScreen" with
// the scene's name, tagged with the game mode) and queues "StartApplication" for the next frame.
//
//   AnalyticsManager::OnLogEvent() += AnalyticsManager::LogEventHandler(this, &Sender::Send);
//   AnalyticsManager::Log(AnalyticsEvents::Promo, "click", alias);
//   AnalyticsManager::game_mode = 5;
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/callback.h"
#include "engine/objects/game_static.h"
#include "framework/analytics/analytics_events.h"
#include "framework/analytics/analytics_fields.h"
#include "framework/services/enum_names.h"

namespace engine {
class Scene;
}

namespace Kelvo {

class AnalyticsManager {
 public:
  using LogEventHandler = engine::Callback<void(const std::string& event_name,
                                                const std::optional<AnalyticsFields>& fields)>;

  // An ordinary event: subscribers are called in the order they subscribed, and a subscriber's
  // exception passes to the code that logged the event.
  class LogEvent {
   public:
    LogEvent& operator+=(const LogEventHandler& handler);
    // Removes one subscription equal to `handler`.
    LogEvent& operator-=(const LogEventHandler& handler);
    explicit operator bool() const { return !handlers_.empty(); }
    void Invoke(const std::string& event_name, const std::optional<AnalyticsFields>& fields) const;

   private:
    std::vector<LogEventHandler> handlers_;
  };

  static constexpr size_t kMaxEventNameLength = 40;

  // The event the senders subscribe to.
  static LogEvent& OnLogEvent();

  // Reports `event_name` with `fields`; a name that is absent, empty or longer than 40
  // characters is logged as an error and the event dropped.
  static void Log(std::optional<std::string_view> event_name,
                  const std::optional<AnalyticsFields>& fields);
  static void Log(std::optional<std::string_view> event_name, std::string_view field_name,
                  AnalyticsValue value);
  template <NamedEnum E>
  static void Log(E event_name, std::string_view field_name, AnalyticsValue value) {
    Log(std::string_view(EnumToString(event_name)), field_name, std::move(value));
  }
  // The one field "message" holding `value`.
  template <NamedEnum E>
  static void Log(E event_name, std::string_view value) {
    Log(event_name, "message", AnalyticsValue(value));
  }

  // "key:value" for each field, joined by ";"; empty for none.
  static std::string ConvertFieldsToString(const std::optional<AnalyticsFields>& fields);
  static void LogStartApplication();
  // Reports the scene that became active as "LogScreen".
  static void OnActiveSceneChanged(engine::Scene* current, engine::Scene* next);

  // The analytics game mode that the main menu's age choice sets (0, 2 or 5); above 0 it tags
  // every "LogScreen".
  static inline engine::GameStatic<int> game_mode = 0;

 private:
  // The first use's work; runs once per run, as soon as an engine exists.
  static void EnsureStarted();

  static inline engine::GameStatic<bool> started_ = false;
  static inline engine::GameStatic<LogEvent> on_log_event_;
};

}  // namespace Kelvo
