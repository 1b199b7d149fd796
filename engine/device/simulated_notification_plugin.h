// The simulated phone's local-notification plug-in: a Java class with the maker's three static
// methods, which keeps the notifications it was handed in a file of the data folder (as the
// phone's plug-in keeps them across runs) and writes each one to the log.
//
//   "setNotifyChannelName"           (channel name)
//   "initNotificationToTime"         (title, message, target time in ms since 1970 UTC, repeat
//                                     rate, intent info, sound byte, icon byte, url, style int,
//                                     background name): saved and logged
//   "getAllSavedNotificationsString" (): the saved ones, one line each
//
// Arguments of another type or number fail as a Java call does (JavaException). Nothing is ever
// shown: this machine has no notification shade.
//
//   auto plugin = std::make_shared<engine::SimulatedNotificationPlugin>(data / "notifications");
//   engine::DeviceState::Current().java_classes["rez.orerazadurir.notification.Notification"] =
//       plugin;
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/device/java_class.h"

namespace engine {

class SimulatedNotificationPlugin final : public JavaClass {
 public:
  // Keeps the saved notifications in `saved_file`; an empty path keeps them in memory only.
  explicit SimulatedNotificationPlugin(std::filesystem::path saved_file);

  std::string CallStatic(std::string_view method, const std::vector<JavaValue>& args) override;

  const std::string& channel() const { return channel_; }

 private:
  std::vector<std::string> ReadSaved() const;
  void Save(const std::vector<std::string>& lines);

  std::filesystem::path saved_file_;
  std::vector<std::string> in_memory_;
  std::string channel_;
};

// The local date and time of `ms_since_epoch` (milliseconds since 1970-01-01 00:00 UTC) as
// "2024-03-06 10:00:00", in the zone the C library's rules give (they follow TZ).
std::string LocalDateTimeText(int64_t ms_since_epoch);

}  // namespace engine
