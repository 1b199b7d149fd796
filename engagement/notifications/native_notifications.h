// Local notifications on a phone, through the maker's notification plug-in: a Java class whose
// static methods schedule a notification and list the saved ones.
//
// The bridge works on Android only; everywhere else it does nothing and answers nothing. A
// missing plug-in class or a failing call is logged once and turns the bridge off for the rest of
// the run. A Builder is one notification request, filled step by step:
//
//   NativeNotifications::Builder("Test Title", "Test message")
//       .DelaySeconds(10)
//       .OpenIntent("NotificationPushAds")
//       .Build();
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/device/java_class.h"
#include "engine/objects/game_static.h"

namespace Kelvo {

class NativeNotifications {
 public:
  static constexpr std::string_view kPluginClass = "rez.orerazadurir.notification.Notification";

  class Builder {
   public:
    Builder() = default;
    Builder(std::string title, std::string message)
        : title(std::move(title)), message(std::move(message)) {}

    // The notification shows `delay` milliseconds from now.
    Builder& DelayMillis(int64_t delay);
    Builder& DelaySeconds(int64_t delay);
    // The notification shows at `time`.
    Builder& TargetTime(std::chrono::system_clock::time_point time);
    Builder& OpenIntent(std::string intent);
    Builder& StyleType(int32_t style_type);
    Builder& Background(std::string background);
    // Hands the request to the plug-in; true once the plug-in took it. A request without a
    // target time is refused (logged).
    bool Build();

    std::string title;
    std::string message;
    // Milliseconds since 1970-01-01 00:00 UTC; 0 is not set.
    int64_t targetTime = 0;
    // The repeat period handed to the plug-in; 0 is no repeat.
    int64_t repeatRate = 0;
    std::string intentInfo;
    bool sound = true;
    bool visibleIcon = true;
    std::string url;
    int32_t style = 0;
    std::string backgroundName;
    std::string channelName;
  };

  // Calls the plug-in's static method `nameMethod`; false when it did not reach the plug-in
  // (another platform, the bridge off, the class missing, the call failed).
  static bool CallNative(std::string_view nameMethod, const std::vector<engine::JavaValue>& args);
  // The same for a method with a text result; the empty text when it did not reach the plug-in.
  static std::string CallNativeString(std::string_view nameMethod,
                                      const std::vector<engine::JavaValue>& args);

  // The bridge is usable; cleared for the run by a missing class or a failed call.
  static inline engine::GameStatic<bool> valid_class{true};

 private:
  static bool Call(std::string_view nameMethod, const std::vector<engine::JavaValue>& args,
                   std::string& result);
};

}  // namespace Kelvo
