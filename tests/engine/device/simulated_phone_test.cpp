// The simulated phone's facilities: the notification plug-in that keeps what it was handed in
// the data folder, the device's clock in virtual time, the package manager and the analytics
// stand-in's log line.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/device.h"
#include "engine/device/analytics_service.h"
#include "engine/device/java_class.h"
#include "engine/device/package_manager.h"
#include "engine/device/simulated_notification_plugin.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "tests/support/fixed_zone.h"
#include "tests/support/temporary_folder.h"

namespace engine {
namespace {

using namespace std::chrono;

// Builds the ten arguments of initNotificationToTime in the order and with the exact types it
// accepts. The time is in milliseconds since the epoch, and a repeat of 0 means that the
// notification comes once.
std::vector<JavaValue> Notification(const std::string& title, int64_t at_ms, int64_t repeat) {
  return {title,          std::string("message"), at_ms,
          repeat,         std::string("intent"),  int8_t{1},
          int8_t{1},      std::string(""),        int32_t{1},
          std::string("")};
}

class SimulatedPhoneTest : public ::testing::Test {
 protected:
  SimulatedPhoneTest() {
    engine_.scenes().Register("T", 0, nullptr);
    engine_.Boot("T");
  }

  // Members are destroyed in reverse order, so the zone, the folder and the log capture are in
  // place before the engine starts and outlast it. The fixed zone makes 1709715600000 read as
  // 09:00 on every machine.
  testing::FixedZone zone_{"UTC0"};
  testing::TemporaryFolder folder_{"phone"};
  LogCapture log_;
  Engine engine_;
};

TEST_F(SimulatedPhoneTest, ThePluginKeepsWhatItWasHandedInItsFileForLaterRuns) {
  const auto file = folder_ / "NotificationPlugin" / "saved.txt";
  {
    // This plug-in is gone before the later one is made, so the file alone can carry the
    // notification across.
    SimulatedNotificationPlugin plugin(file);
    plugin.CallStatic("setNotifyChannelName", {std::string("Kelvo")});
    EXPECT_EQ(plugin.channel(), "Kelvo");
    plugin.CallStatic("initNotificationToTime", Notification("Come back", 1709715600000, 0));
  }
  EXPECT_TRUE(
      log_.Contains("Notification plug-in: scheduled Come back | message | 2024-03-06 09:00:00"));
  // A later run's plug-in still has it, and adds the next one.
  SimulatedNotificationPlugin later(file);
  // One day after the first, repeating every 86400000 ms, which is a day. The line break in the
  // title becomes a space, since each notification takes up one line of the saved text.
  later.CallStatic("initNotificationToTime", Notification("Daily\nline", 1709802000000, 86400000));
  EXPECT_EQ(later.CallStatic("getAllSavedNotificationsString", {}),
            "Come back | message | 2024-03-06 09:00:00\n"
            "Daily line | message | 2024-03-07 09:00:00 | every 86400000 ms");
}

TEST_F(SimulatedPhoneTest, ACallThatNoStaticMethodTakesFailsAsAJavaCall) {
  SimulatedNotificationPlugin plugin({});
  std::vector<JavaValue> long_for_int = Notification("T", 1, 0);
  // Index 8 is the int32 argument. A long holding the same number must not be narrowed to fit.
  long_for_int[8] = int64_t{1};
  // In turn: a wrong type, too few arguments, a wrong type again, one argument too many, and a
  // name that does not exist.
  const std::vector<std::pair<std::string, std::vector<JavaValue>>> calls = {
      {"initNotificationToTime", long_for_int},
      {"initNotificationToTime", {std::string("only a title")}},
      {"setNotifyChannelName", {int32_t{3}}},
      {"getAllSavedNotificationsString", {std::string("extra")}},
      {"cancelAll", {}},
  };
  for (const auto& [method, args] : calls) {
    EXPECT_THROW(plugin.CallStatic(method, args), JavaException) << method;
  }
  // None of the failed calls left a notification behind.
  EXPECT_EQ(plugin.CallStatic("getAllSavedNotificationsString", {}), "");
}

TEST_F(SimulatedPhoneTest, TheDevicesClockRunsFromItsStartWithRealTimeWhateverTheTimeScale) {
  const auto start = sys_days{2024y / March / 5} + 14h;
  engine_.device().clock_start = start;
  engine_.clock().set_time_scale(0);
  // 25 ticks of 0.1 s make the 2500 ms expected below, although the scaled time stands still.
  for (int i = 0; i < 25; ++i)
    engine_.Tick(0.1);
  EXPECT_EQ(DeviceClock::Now(), start + 2500ms);
  // Without a start the clock must read more than a year past the former one, which 2.5 s of ticks
  // could not reach.
  engine_.device().clock_start.reset();
  EXPECT_GT(DeviceClock::Now(), start + hours(24 * 365));
}

TEST_F(SimulatedPhoneTest, ThePhonesOtherFacilities) {
  SimulatedPackageManager packages;
  packages.Install("com.kelvo.cars");
  EXPECT_TRUE(packages.HasLaunchIntent("com.kelvo.cars"));
  EXPECT_FALSE(packages.HasLaunchIntent("com.kelvo.boats"));
  packages.Fail("com.kelvo.zoo");
  EXPECT_THROW(packages.HasLaunchIntent("com.kelvo.zoo"), JavaException)
      << "a query made to fail fails as the phone's bridge does";
  EXPECT_FALSE(packages.HasLaunchIntent("com.kelvo.boats")) << "the others are answered";

  LoggingAnalyticsService analytics;
  analytics.CustomEvent("LogScreen", {{"screen", "MainMenu"}, {"mode", "2"}});
  EXPECT_TRUE(log_.Contains("Analytics service: custom event LogScreen screen=MainMenu mode=2"));

  EXPECT_EQ(FindJavaClass("rez.orerazadurir.notification.Notification"), nullptr);
  EXPECT_EQ(ToString(JavaValue(std::string("a"))), "\"a\"");
  // A Java byte is printed as a number; streamed as a C++ int8_t it would come out as a character.
  EXPECT_EQ(ToString(JavaValue(int8_t{1})), "1");
}

}  // namespace
}  // namespace engine
