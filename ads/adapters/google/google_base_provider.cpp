/*
 * Starts the SDK for the first provider that finds an app id, then fills the settings from which
 * the subclass makes its agents.
 */
#include "ads/adapters/google/google_base_provider.h"

#include "ads/adapters/adapter_params.h"
#include "ads/mediation/ads_settings.h"
#include "ads/sdk/sdk_slot.h"

namespace Kelvo::ADS::Adapters {

GoogleBaseProvider::GoogleBaseProvider() {
  // Set only once an app id was found, so while the id is empty each new provider tries again.
  if (initialized)
    return;
  const std::shared_ptr<GoogleMobileAdsSdk> sdk = Sdk::SdkSlot<GoogleMobileAdsSdk>::Get();
  APP_ID = Core::AdsSettings::settings().admob_app_id;
  if (!APP_ID.empty()) {
    sdk->Initialize(APP_ID);
    initialized = true;
  }
  sdk->SetiOSAppPauseOnBackground(true);
}

void GoogleBaseProvider::ProcessParams(const std::string& json_settings) {
  LogMessage("processing JSON params", false);
  if (IsDemo(json_settings) && DemoAllowed())
    settings = GetDemoParams();
  else
    settings = GoogleAdsParams::Read(json_settings).value_or(GoogleAdsParams{});
  // "DEMO" where demos are not allowed reads as no record, leaving every field empty;
  // GoogleAdsProvider then reports a failed start.
  LogMessage("processing params " + settings.GetNotEmptyParams(), false);
}

std::string GoogleBaseProvider::GetMediationName(AdType type) {
  std::string name;
  try {
    if (const std::shared_ptr<Core::IAdAgent> agent = GetAdAgent(type))
      name = agent->GetMediationName();
  } catch (const std::exception&) {
    name.clear();
  }
  // An agent without an SDK object gives an empty name, so the network's name stands in, as it
  // does after an exception.
  return name.empty() ? GetNetwork() : name;
}

}  // namespace Kelvo::ADS::Adapters
