/*
 * Turns notification requests into calls of the plug-in's static Java methods. A Builder gathers
 * the request in its fields and Build sends it through CallNative, which like CallNativeString
 * ends in Call, the one place that touches Java. They share valid_class: the first failure clears
 * it, and later calls then return at once without trying Java again.
 */
#include "engagement/notifications/native_notifications.h"

#include <exception>

#include "engine/device.h"
#include "engine/log.h"
#include "engine/platform.h"
#include "framework/services/utils.h"

namespace Kelvo {
namespace {

// Whether a call may reach the plug-in: off the phone none does, so its arguments are not put
// together either.
bool Reachable() {
  return NativeNotifications::valid_class &&
         engine::Application::platform() == engine::Platform::Android;
}

}  // namespace

// `result` is written only on success, so a caller's text is unchanged when this returns false.
bool NativeNotifications::Call(std::string_view nameMethod,
                               const std::vector<engine::JavaValue>& args, std::string& result) {
  if (!Reachable())
    return false;
  try {
    const auto plugin = engine::FindJavaClass(kPluginClass);
    if (!plugin) {
      // Thrown inside the try, so a missing class takes the same path as a failing method: logged,
      // bridge off, false returned.
      throw engine::JavaException("java.lang.ClassNotFoundException: " + std::string(kPluginClass));
    }
    result = plugin->CallStatic(nameMethod, args);
    return true;
  } catch (const std::exception& e) {
    valid_class = false;
    Utils::LogException(
        e, "NativeNotifications: rez.orerazadurir.notification.Notification class not found!\n");
    return false;
  }
}

bool NativeNotifications::CallNative(std::string_view nameMethod,
                                     const std::vector<engine::JavaValue>& args) {
  std::string ignored;
  return Call(nameMethod, args, ignored);
}

// An empty text can also be the method's own answer, so it does not prove a failure.
std::string NativeNotifications::CallNativeString(std::string_view nameMethod,
                                                  const std::vector<engine::JavaValue>& args) {
  std::string result;
  return Call(nameMethod, args, result) ? result : std::string();
}

NativeNotifications::Builder& NativeNotifications::Builder::DelayMillis(int64_t delay) {
  // The delay counts from this call, not from Build. With the clock at 1,000,000 ms,
  // DelaySeconds(10) stores 1,010,000. TargetTime writes the same field, so the last of these
  // calls wins.
  const auto now = std::chrono::floor<std::chrono::milliseconds>(engine::DeviceClock::Now());
  targetTime = now.time_since_epoch().count() + delay;
  return *this;
}

NativeNotifications::Builder& NativeNotifications::Builder::DelaySeconds(int64_t delay) {
  return DelayMillis(delay * 1000);
}

NativeNotifications::Builder& NativeNotifications::Builder::TargetTime(
    std::chrono::system_clock::time_point time) {
  targetTime = std::chrono::floor<std::chrono::milliseconds>(time).time_since_epoch().count();
  return *this;
}

NativeNotifications::Builder& NativeNotifications::Builder::OpenIntent(std::string intent) {
  intentInfo = std::move(intent);
  return *this;
}

NativeNotifications::Builder& NativeNotifications::Builder::StyleType(int32_t style_type) {
  style = style_type;
  return *this;
}

NativeNotifications::Builder& NativeNotifications::Builder::Background(std::string background) {
  backgroundName = std::move(background);
  return *this;
}

bool NativeNotifications::Builder::Build() {
  // Only 0 is refused; a time already past goes on to the plug-in.
  if (targetTime == 0) {
    engine::Log::Error("NativeNotifications: Unable to build a notification without target time.");
    return false;
  }
  bool handed_over = false;
  // Call checks this again, but asking here first avoids putting the arguments together when they
  // cannot be sent. The second check still matters: if setting the channel name fails, it clears
  // valid_class and the notification call below returns false.
  if (Reachable()) {
    if (!channelName.empty())
      CallNative("setNotifyChannelName", {channelName});
    handed_over = CallNative(
        "initNotificationToTime",
        {title, message, targetTime, repeatRate, intentInfo, static_cast<int8_t>(sound ? 1 : 0),
         static_cast<int8_t>(visibleIcon ? 1 : 0), url, style, backgroundName});
  }
  // Debug builds log the request even when it was not handed over, so it can be read off the phone
  // too.
  if (engine::Application::isDebugBuild()) {
    engine::Log::Info("Build NativeNotification: " + title + " | " + message + "\nTarget: " +
                      std::to_string(targetTime) + " Repeat: " + std::to_string(repeatRate) +
                      "\nStyle: " + std::to_string(style) + " bg: " + backgroundName +
                      "\nIcon: " + (visibleIcon ? "True" : "False") + " Target URL: " + url);
  }
  return handed_over;
}

}  // namespace Kelvo
