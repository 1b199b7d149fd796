/*
 * Events pass through one Log overload, which checks the name, writes the debug line and raises
 * the event for the subscribed senders. Both that overload and OnLogEvent run the start-up step
 * first, so whichever comes first hooks the scene changes and queues the start event. Those two
 * sources then report through Log like other callers. Subscribers, the start flag and the game
 * mode are static state shared by the whole program.
 */
#include "framework/analytics/analytics_manager.h"

#include <algorithm>

#include "engine/current.h"
#include "engine/log.h"
#include "engine/objects/scene.h"
#include "engine/platform.h"
#include "framework/services/next_frame_call.h"
#include "framework/settings/kelvo_settings.h"

namespace Kelvo {
namespace {

// Characters, not bytes: UTF-8 continuation bytes do not count.
size_t CharacterCount(std::string_view text) {
  // The top two bits of a continuation byte are 10. "é" is C3 A9: C3 masks to C0 and counts, A9
  // masks to 80 and does not, giving one character.
  return static_cast<size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

}  // namespace

AnalyticsManager::LogEvent& AnalyticsManager::LogEvent::operator+=(const LogEventHandler& handler) {
  handlers_.push_back(handler);
  return *this;
}

AnalyticsManager::LogEvent& AnalyticsManager::LogEvent::operator-=(const LogEventHandler& handler) {
  // The latest equal subscription goes first, so subscribing twice and removing once leaves one.
  for (auto it = handlers_.rbegin(); it != handlers_.rend(); ++it) {
    if (*it == handler) {
      // A reverse iterator's base() lies one past its element, so it is advanced first. For a
      // match at index 1, next(it).base() is the forward iterator at index 1.
      handlers_.erase(std::next(it).base());
      break;
    }
  }
  return *this;
}

void AnalyticsManager::LogEvent::Invoke(const std::string& event_name,
                                        const std::optional<AnalyticsFields>& fields) const {
  // A copy, so a subscriber may subscribe or unsubscribe while the event is raised.
  const std::vector<LogEventHandler> handlers = handlers_;
  for (const LogEventHandler& handler : handlers)
    handler(event_name, fields);
}

void AnalyticsManager::EnsureStarted() {
  // With no scene manager yet the flag stays false, so a later use tries again.
  if (started_ || !engine::Current<engine::SceneManager>::Exists())
    return;
  started_ = true;
  engine::SceneManager::Current().OnActiveSceneChanged(
      engine::Callback<void(engine::Scene*, engine::Scene*)>(
          &AnalyticsManager::OnActiveSceneChanged));
  // Waiting a frame lets a sender whose OnLogEvent() call was the first use finish subscribing
  // before the event is raised.
  NextFrameCall::Add(NextFrameCall::Action(&AnalyticsManager::LogStartApplication));
}

AnalyticsManager::LogEvent& AnalyticsManager::OnLogEvent() {
  EnsureStarted();
  return on_log_event_;
}

void AnalyticsManager::Log(std::optional<std::string_view> event_name,
                           const std::optional<AnalyticsFields>& fields) {
  EnsureStarted();
  if (!event_name || event_name->empty() || CharacterCount(*event_name) > kMaxEventNameLength) {
    engine::Log::Error("AnalyticsManager :: Event argument length must be 1 .. " +
                       std::to_string(kMaxEventNameLength) + " characters!");
    return;
  }
  const std::string name(*event_name);
  // Written before the platform check, so the debug line also appears where no subscriber is
  // called.
  if (KelvoSettings::settings().analytics_manager_debug) {
    engine::Log::Info("AnalyticsManager :: " + name + " " + ConvertFieldsToString(fields));
  }
  if (engine::Application::isMobilePlatform() && on_log_event_) {
    on_log_event_.Invoke(name, fields);
  }
}

void AnalyticsManager::Log(std::optional<std::string_view> event_name, std::string_view field_name,
                           AnalyticsValue value) {
  AnalyticsFields fields;
  fields.Set(field_name, std::move(value));
  Log(event_name, fields);
}

std::string AnalyticsManager::ConvertFieldsToString(const std::optional<AnalyticsFields>& fields) {
  if (!fields)
    return "";
  std::string text;
  // Fields level=3 and won=true give "level:3;won:true". Separators inside a key or value are not
  // escaped, so the text is for reading rather than parsing back.
  for (const auto& [key, value] : *fields) {
    if (!text.empty())
      text += ';';
    text += key;
    text += ':';
    text += value.ToString();
  }
  return text;
}

void AnalyticsManager::LogStartApplication() {
  Log("StartApplication", std::nullopt);
}

void AnalyticsManager::OnActiveSceneChanged(engine::Scene* /*current*/, engine::Scene* next) {
  std::string text = next ? next->name() : std::string();
  // A scene "Menu" in mode 5 is reported as "Menu_5", and in mode 0 as "Menu". A null scene
  // contributes an empty name.
  if (game_mode > 0)
    text.append("_").append(std::to_string(game_mode));
  Log(AnalyticsEvents::LogScreen, text);
}

}  // namespace Kelvo
