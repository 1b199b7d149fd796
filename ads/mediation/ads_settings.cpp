/*
 * Keeps one current settings record, prepared on first use from the packaged resource or, failing
 * that, from the project settings. PrepareDataForPlatform returns a record on every path and
 * Replace ignores null, which is why settings() can dereference current() unchecked.
 */
#include "ads/mediation/ads_settings.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "engine/io/resources.h"
#include "engine/log.h"

namespace Kelvo::ADS::Core {

const std::shared_ptr<AdsSettingsData>& AdsSettings::current() {
  if (!settings_) {
    // The editor builds for the phone.
    const engine::Platform platform = engine::Application::platform() == engine::Platform::Editor
                                          ? engine::Platform::Android
                                          : engine::Application::platform();
    settings_ = PrepareDataForPlatform(platform);
  }
  // This refers to the slot itself, so a held reference shows the new record after Replace; copy
  // the pointer to keep the old one.
  return settings_;
}

void AdsSettings::Replace(std::shared_ptr<AdsSettingsData> data) {
  if (data)
    settings_ = std::move(data);
}

std::string AdsSettings::GetPlatformName(engine::Platform platform) {
  return platform == engine::Platform::Android ? "Android" : "";
}

std::shared_ptr<AdsSettingsData> AdsSettings::PrepareDataForPlatform(engine::Platform platform) {
  // Gives "AdsSettingsAndroid" on Android and plain "AdsSettings" elsewhere.
  const std::string name = std::string(resources_main_path) + GetPlatformName(platform);
  auto record = engine::Resources::Current().LoadRecord(name);
  if (record) {
    auto data = std::make_shared<AdsSettingsData>();
    if (data->ReadJson(*record))
      return data;
    engine::Log::Error("AdsSettings: the packaged record " + name +
                       " has fields of the wrong kind; the settings are built from the project "
                       "settings");
  } else if (record.error().code != engine::ErrorCode::NotFound) {
    // A record that is not found is an ordinary case and falls through without a log line.
    engine::Log::Error("AdsSettings: " + record.error().message +
                       "; the settings are built from the project settings");
  }
  // Starts from a fresh record, because a failed ReadJson may already have taken some fields.
  auto data = std::make_shared<AdsSettingsData>();
  data->OverwriteFromKelvoSettings(platform);
  return data;
}

void AdsSettings::FindCreateProviders(const std::vector<std::shared_ptr<MediationInfo>>& providers,
                                      std::vector<ProviderCreate>& result) {
  // The qualifier is needed: inside the class the plain name finds this two-argument member and
  // hides the namespace function.
  Core::FindCreateProviders(ProviderRegistry::classes(), providers, result);
}

}  // namespace Kelvo::ADS::Core
