// A scene component that schedules one localised notification for the next day, a few seconds
// after its scene starts.
//
// The scene gives the request (`info`, whose targetTime holds the minutes after local midnight
// when it should show), the texts per language and, for a repeating notification, the
// preferences key that marks it scheduled once per installation. The marker is stored only once
// the plug-in took the notification, so a run that could not hand it over tries again next time.
//
//   auto* builder = menu->AddComponent<Kelvo::NotificationBuilder>();
//   builder->prefsIndicatorName = "DailyNotificationSet";
//   builder->info.targetTime = 600;              // 10:00 tomorrow
//   builder->info.repeatRate = 86'400'000;       // every day
//   builder->localizedText = {{Languages::English, "Bomsel", "Come and play!"}};
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engagement/notifications/native_notifications.h"
#include "engine/objects/component.h"
#include "framework/localization/language.h"

namespace Kelvo {

class NotificationBuilder : public engine::Component {
 public:
  struct LocalizedNotify {
    Languages::Language lang = Languages::English;
    std::string title;
    std::string message;
  };

  // Schedules the notification now.
  void Build();
  // The texts for `language`: its own entry, else the main language's (unless `language` is the
  // main language); none when neither is there.
  std::optional<LocalizedNotify> SelectText(Languages::Language language) const;

  bool awakeBuild = true;
  std::string prefsIndicatorName;
  NativeNotifications::Builder info;
  std::vector<LocalizedNotify> localizedText;

  // Game seconds from the component's creation to its build.
  static constexpr double kBuildDelay = 3;

 protected:
  void Awake() override;

 private:
  struct Request {
    std::string prefsIndicatorName;
    NativeNotifications::Builder info;
    std::vector<LocalizedNotify> localizedText;
  };
  // Builds `request`, taking its texts.
  static void Build(Request request);
  static const LocalizedNotify* SelectText(const std::vector<LocalizedNotify>& texts,
                                           Languages::Language language);
};

// Local midnight of the day of `now`, plus `days` days and `minutes` minutes, counted on the
// local wall clock (so a day with a daylight-saving change still lands on the given hour).
std::chrono::system_clock::time_point LocalWallClockTime(std::chrono::system_clock::time_point now,
                                                         int days, int64_t minutes);

}  // namespace Kelvo
