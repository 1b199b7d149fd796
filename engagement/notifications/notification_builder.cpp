#include "engagement/notifications/notification_builder.h"

#include <ctime>

#include "engine/callback.h"
#include "engine/device.h"
#include "engine/io/preferences.h"
#include "engine/log.h"
#include "framework/localization/languages.h"
#include "framework/services/coroutine_handler.h"

namespace Kelvo {

std::chrono::system_clock::time_point LocalWallClockTime(std::chrono::system_clock::time_point now,
                                                         int days, int64_t minutes) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  local.tm_mday += days;
  local.tm_hour = static_cast<int>(minutes / 60);
  local.tm_min = static_cast<int>(minutes % 60);
  local.tm_sec = 0;
  // The zone rules decide whether that wall-clock time is summer or winter time.
  local.tm_isdst = -1;
  return std::chrono::system_clock::from_time_t(std::mktime(&local));
}

void NotificationBuilder::Awake() {
  if (!awakeBuild)
    return;
  // The request is taken now, so the build happens even when the scene has gone by then. The one
  // build it is made for takes it whole, so that no text is copied when it runs.
  DelayedCallHandler::DelayedCallScaled(
      engine::Callback<void()>::FromLambda(
          [request = Request{prefsIndicatorName, info, localizedText}]() mutable {
            Build(std::move(request));
          }),
      kBuildDelay, true);
}

void NotificationBuilder::Build() {
  Build(Request{prefsIndicatorName, info, localizedText});
}

std::optional<NotificationBuilder::LocalizedNotify> NotificationBuilder::SelectText(
    Languages::Language language) const {
  if (const LocalizedNotify* text = SelectText(localizedText, language))
    return *text;
  return std::nullopt;
}

const NotificationBuilder::LocalizedNotify* NotificationBuilder::SelectText(
    const std::vector<LocalizedNotify>& texts, Languages::Language language) {
  const auto of = [&texts](Languages::Language lang) -> const LocalizedNotify* {
    for (const LocalizedNotify& text : texts) {
      if (text.lang == lang)
        return &text;
    }
    return nullptr;
  };
  if (const LocalizedNotify* own = of(language))
    return own;
  const Languages::Language main = Languages::GetMainLanguage();
  if (language == main)
    return nullptr;
  return of(main);
}

void NotificationBuilder::Build(Request request) {
  engine::Preferences& prefs = engine::Preferences::Current();
  const bool once = request.info.repeatRate != 0 && !request.prefsIndicatorName.empty();
  if (once && prefs.HasKey(request.prefsIndicatorName))
    return;
  const Languages::Language language = Languages::GetLanguage();
  const LocalizedNotify* text = SelectText(request.localizedText, language);
  if (!text) {
    engine::Log::Error("NotificationBuilder: localized text for " + Languages::ToString(language) +
                       " not found.");
    return;
  }
  NativeNotifications::Builder& info = request.info;
  info.TargetTime(LocalWallClockTime(engine::DeviceClock::Now(), 1, info.targetTime));
  LocalizedNotify& chosen =
      request.localizedText[static_cast<size_t>(text - request.localizedText.data())];
  info.title = std::move(chosen.title);
  info.message = std::move(chosen.message);
  // Written without a save of its own, as the other scene settings.
  if (info.Build() && once)
    prefs.SetString(request.prefsIndicatorName, "1");
}

}  // namespace Kelvo
