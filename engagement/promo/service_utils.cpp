/*
 * Answers which platform number and name the promotion module works with, and narrows a promotion
 * list to what suits this device. The number comes from a shared override when that is 0 or more,
 * and a name asked for with a negative number goes through the same override. Filtering follows
 * the platform the engine reports, so the override does not affect it.
 */
#include "engagement/promo/service_utils.h"

#include <exception>

#include "engagement/promo/promo_module.h"
#include "engine/device.h"
#include "engine/device/package_manager.h"
#include "engine/log.h"
#include "engine/platform.h"
#include "framework/services/const_settings.h"
#include "framework/services/utils.h"

namespace PromoPlugin {
namespace {

void Debug(const std::string& message) {
  if (PromoModule::debug)
    engine::Log::Info(message);
}

std::vector<PromoItem> FilterInstalled(std::span<const PromoItem> input) {
  const std::shared_ptr<engine::PackageManager> manager =
      engine::DeviceState::Current().package_manager;
  // Without a manager none of the checks below run, so the running app and items of weight 0 stay
  // in the list too.
  if (!manager) {
    Debug("PromoModule: PackageManager not found! Filter return full list.");
    return {input.begin(), input.end()};
  }
  const std::string running = Kelvo::ConstSettings::GetApplicationAlias();
  std::vector<PromoItem> kept;
  for (const PromoItem& item : input) {
    // The running app is dropped before the weight check and without a log line.
    if (item.app_bundle == running)
      continue;
    if (item.GetPromoWeight() <= 0) {
      Debug("PromoModule: " + item.app_bundle + " PromoWeight is Zero!");
      continue;
    }
    bool installed = false;
    try {
      installed = manager->HasLaunchIntent(item.app_bundle);
    } catch (const std::exception& e) {
      // A query the phone refuses says nothing about the app: it counts as not installed.
      Kelvo::Utils::LogException(e, "PromoModule filter");
    }
    if (!installed)
      kept.push_back(item);
    Debug("PromoModule: " + item.app_bundle + " installed = " + (installed ? "True" : "False"));
  }
  return kept;
}

}  // namespace

int ServiceUtils::GetPlatform() {
  const int override_to = platform_override;
  return override_to >= 0 ? override_to : ANDROID_PLATFORM;
}

// Any negative target removes the override; 0 is a real override to Android.
void ServiceUtils::OverridePlatform(int target) {
  platform_override = target;
}

std::string ServiceUtils::GetPlatformName(int p) {
  // After OverridePlatform(1), a call with -1 gives "IOS".
  if (p < 0)
    p = GetPlatform();
  switch (p) {
    case 0:
      return "Android";
    case 1:
      return "IOS";
    case 2:
      return "WP";
    default:
      return "";
  }
}

std::string ServiceUtils::GetAppBundle() {
  return Kelvo::ConstSettings::GetApplicationAlias();
}

std::vector<PromoItem> ServiceUtils::FilterPromoSets(std::span<const PromoItem> input) {
  if (input.empty())
    return {};
  switch (engine::Application::platform()) {
    case engine::Platform::Android:
      return FilterInstalled(input);
    case engine::Platform::Editor:
      return {input.begin(), input.end()};
    case engine::Platform::Desktop:
      return {};
  }
  // Reached only by a platform value outside the cases above, which gets nothing.
  return {};
}

}  // namespace PromoPlugin
