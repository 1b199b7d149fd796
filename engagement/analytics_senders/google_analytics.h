// The measurement-protocol sender: every event of the analytics hub becomes one hit of the
// measurement protocol (version 1), sent as a GET request to the collection endpoint.
//
// Screen changes ("LogScreen") become screen views, the application's start and close and every
// other event with fields become events; an event without fields sends nothing. Each hit is one
// step routine on the framework's persistent runner: a failed hit is logged and dropped, never
// retried, queued or stored. Hits carry the installation id, so they go over HTTPS to the
// settings' host "analytics" (at "/collect"; none is sent while it is empty), with every
// value form-escaped. Nothing a hit does can fail the code that logged the event.
//
//   GoogleAnalytics::StaticAwake();   // the start-up hook, before the first scene
//   AnalyticsManager::Log(AnalyticsEvents::Promo, fields);   // a hit, on a phone
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/objects/game_static.h"
#include "engine/time/routine.h"
#include "framework/analytics/analytics_fields.h"

namespace Kelvo::AnalyticsLog {

class GoogleAnalytics {
 public:
  // The tracking id when the settings name none for the running platform.
  static constexpr std::string_view DefaultID = "UA-00000000-1";
  // Queue time 2500 ms and a fixed cache-buster: the tail of every hit.
  static constexpr std::string_view urlEndInfo = "&qt=2500&z=185";

  // The start-up hook: prepares the parts of every hit and subscribes Log to the hub.
  static void StaticAwake();
  // The settings' tracking id for the running platform, else DefaultID, without surrounding
  // white space.
  static std::string GetAnalyticsID();
  // The platform prefix of the version tag: "editor_", "PC_" or "a_".
  static std::string GetPlatform();

  // The hub's subscriber.
  static void Log(const std::string& event, const std::optional<AnalyticsFields>& fields);
  static void LogScreen(std::string_view title);
  static void LogEvent(std::string_view titleCat, std::string_view titleAction,
                       std::string_view titleLabel, int value);
  static void LogError(std::string_view description, bool isFatal);
  // Sends one hit and logs its failure.
  static engine::Routine Process(std::string url);

  // The hit `urlPrefix` + `hit` + urlEndInfo; nothing without a collection host.
  static void Send(const std::string& hit);

  static inline engine::GameStatic<std::string> AppVersion;
  static inline engine::GameStatic<std::string> clientID;
  static inline engine::GameStatic<std::string> urlPrefix;
  static inline engine::GameStatic<std::string> urlClienInfo;
};

}  // namespace Kelvo::AnalyticsLog
