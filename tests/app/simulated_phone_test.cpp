// The simulated phone as the program puts it together: where its notification plug-in keeps what
// it was handed, in a new data folder and in one an earlier build left.
#include "app/simulated_phone.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engagement/notifications/native_notifications.h"
#include "engine/device.h"
#include "engine/device/java_class.h"
#include "engine/engine.h"
#include "tests/support/packaged_resources.h"
#include "tests/support/temporary_folder.h"

namespace {

namespace fs = std::filesystem;

std::string SavedList(engine::Engine& engine) {
  const auto plugin =
      engine.device().java_classes.at(std::string(Kelvo::NativeNotifications::kPluginClass));
  return plugin->CallStatic("getAllSavedNotificationsString", {});
}

engine::EngineOptions PhoneWithData(const fs::path& data) {
  engine::EngineOptions options = engine::testing::WithPackagedResources();
  options.platform = engine::Platform::Android;
  options.data_folder = data;
  return options;
}

TEST(SimulatedPhone, ThePluginKeepsItsListBesideTheStoreAndTakesOverAnEarlierBuildsFolder) {
  engine::testing::TemporaryFolder data("phone_data");
  const fs::path earlier = data / "NotificationPlugin" / "saved_notifications.txt";
  fs::create_directories(earlier.parent_path());
  std::ofstream(earlier) << "Come back | message | 2024-03-06 09:00:00\n";
  {
    engine::Engine engine(PhoneWithData(data));
    app::InstallNotificationPlugin(engine);
    EXPECT_EQ(SavedList(engine), "Come back | message | 2024-03-06 09:00:00");
  }
  EXPECT_TRUE(fs::exists(data / "saved_notifications.txt"));
  EXPECT_FALSE(fs::exists(data / "NotificationPlugin")) << "the emptied folder goes";

  // A list in both places (an earlier build run after a later one): the later one's stays, and
  // the earlier folder is left as it is.
  fs::create_directories(earlier.parent_path());
  std::ofstream(earlier) << "Old | message | 2024-03-01 09:00:00\n";
  engine::Engine engine(PhoneWithData(data));
  app::InstallNotificationPlugin(engine);
  EXPECT_EQ(SavedList(engine), "Come back | message | 2024-03-06 09:00:00");
  EXPECT_TRUE(fs::exists(earlier));
}

}  // namespace
