#include "app/simulated_phone.h"

#include <filesystem>
#include <memory>
#include <string>

#include "ads/sdk/sdk_slot.h"
#include "ads/sdk/simulated_edition_sdk.h"
#include "engagement/notifications/native_notifications.h"
#include "engine/device.h"
#include "engine/device/analytics_service.h"
#include "engine/device/package_manager.h"
#include "engine/device/simulated_notification_plugin.h"

namespace app {
namespace {

// The file the simulated plug-in keeps its notifications in, beside the store. Earlier builds kept
// it in a folder of its own, which cost every new data folder a directory more: a list found
// there is moved here, so that what they were handed is kept.
std::filesystem::path SavedNotificationsFile(const std::filesystem::path& data) {
  if (data.empty())
    return data;
  std::filesystem::path file = data / "saved_notifications.txt";
  const std::filesystem::path earlier = data / "NotificationPlugin" / "saved_notifications.txt";
  std::error_code error;
  if (!std::filesystem::exists(file, error) && std::filesystem::exists(earlier, error)) {
    std::filesystem::rename(earlier, file, error);
    std::filesystem::remove(earlier.parent_path(), error);  // only when nothing else is in it
  }
  return file;
}

}  // namespace

void InstallSimulatedPhone(engine::Engine& engine) {
  engine::DeviceState& device = engine.device();
  device.analytics = std::make_shared<engine::LoggingAnalyticsService>();
  if (engine.options().platform != engine::Platform::Android)
    return;
  device.package_manager = std::make_shared<engine::SimulatedPackageManager>();
  Kelvo::ADS::Sdk::SdkSlot<Kelvo::ADS::Sdk::EditionAdSdk>::Install(
      std::make_shared<Kelvo::ADS::Sdk::SimulatedEditionSdk>());
  InstallNotificationPlugin(engine);
}

void InstallNotificationPlugin(engine::Engine& engine) {
  if (engine.options().platform != engine::Platform::Android)
    return;
  engine.device().java_classes[std::string(Kelvo::NativeNotifications::kPluginClass)] =
      std::make_shared<engine::SimulatedNotificationPlugin>(
          SavedNotificationsFile(engine.options().data_folder));
}

}  // namespace app
