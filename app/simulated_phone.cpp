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
  const std::filesystem::path& data = engine.options().data_folder;
  engine.device().java_classes[std::string(Kelvo::NativeNotifications::kPluginClass)] =
      std::make_shared<engine::SimulatedNotificationPlugin>(
          data.empty() ? data : data / "NotificationPlugin" / "saved_notifications.txt");
}

}  // namespace app
