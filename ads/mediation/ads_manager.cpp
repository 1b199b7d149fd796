/*
 * Turns the mediation settings into providers and ad-type managers, and routes the facade's calls
 * to them. StaticAwake puts an instance behind the facade, and InitAds then starts the settings
 * load, whose completion rebuilds the providers and managers through CreateOrUpdateProviders. That
 * can happen twice in a run, so the rebuild carries earlier providers and managers over. The state
 * is static, and show, hide, status and last-info calls find their manager through ManagerOf,
 * answering false or empty while there is none.
 */
#include "ads/mediation/ads_manager.h"

#include "ads/mediation/ads_log.h"
#include "ads/mediation/ads_settings.h"
#include "engine/io/preferences.h"
#include "engine/log.h"
#include "framework/ads_interop/ads_interop.h"
#include "framework/ads_interop/ads_wrapper.h"
#include "framework/startup/awake_static.h"

namespace Kelvo::ADS::Core {

void AdsManager::StaticAwake() {
  AwakeStatic::Done(typeid(AdsManager));
  AdsInterop::manager = std::make_shared<AdsManager>();
}

void AdsManager::InitAds(bool ads_enabled) {
  // Stored before the load starts, because Load may complete at once and CreateOrUpdateProviders
  // reads this flag.
  enabled = ads_enabled;
  AdsInterop::OnAdsEnabled += engine::Callback<void(bool)>(this, &AdsManager::EnableAds);
  // The callback keeps a bare `this`, so the instance has to stay alive until the last completion;
  // AdsInterop::manager holds it.
  AdsSettings::Load([this](const std::shared_ptr<AdsSettingsData>& settings) {
    CreateOrUpdateProviders(settings);
  });
}

// The flag is kept even when no manager exists yet, and CreateOrUpdateProviders applies it once
// they are made. The rewarded manager is not in this list: switching ads off leaves it running.
void AdsManager::EnableAds(bool flag) {
  enabled = flag;
  for (const std::shared_ptr<AdManagerBase>& manager :
       {std::shared_ptr<AdManagerBase>(banner_manager),
        std::static_pointer_cast<AdManagerBase>(interstitial_manager)}) {
    if (!manager)
      continue;
    if (flag)
      manager->EnableStep();
    else
      manager->DisableStep();
  }
}

void AdsManager::CreateOrUpdateProviders(const std::shared_ptr<AdsSettingsData>& settings) {
  if (!settings)
    return;
  const std::vector<std::shared_ptr<ProviderStatus>> old = all_providers;
  // Slot i belongs to settings entry i. The ad-type orders hold these indices, so an entry that
  // gets no provider leaves its slot empty and the later ones do not move up.
  std::vector<std::shared_ptr<ProviderStatus>> made(settings->providers.size());
  std::vector<ProviderCreate> creators;
  AdsSettings::FindCreateProviders(settings->providers, creators);
  for (size_t i = 0; i < settings->providers.size(); ++i) {
    const std::shared_ptr<MediationInfo>& info = settings->providers[i];
    if (!info)
      continue;
    for (const std::shared_ptr<ProviderStatus>& status : old) {
      // An equal entry keeps its running provider and state instead of starting again. New
      // parameters are written into the kept entry, while an empty text leaves the earlier ones in
      // place.
      if (status && status->info && *status->info == *info) {
        if (!info->settings.empty())
          status->info->settings = info->settings;
        made[i] = status;
        break;
      }
    }
    if (made[i])
      continue;
    if (i >= creators.size() || !creators[i]) {
      engine::Log::Info("AdsManager: no provider is registered for the network " + info->net +
                        "; " + info->identifier() + " is skipped");
      continue;
    }
    try {
      // A creator that returns null leaves the slot empty, just as one that throws does.
      if (std::shared_ptr<IAdProvider> provider = creators[i]())
        made[i] = std::make_shared<ProviderStatus>(std::move(provider), info);
    } catch (const std::exception&) {
      // A network whose provider cannot be made is left out of this run.
    }
  }
  all_providers = made;
  if (!settings->Location.empty()) {
    for (const std::shared_ptr<ProviderStatus>& status : all_providers) {
      // The try sits inside the loop so that one refusal does not keep the location from the
      // providers after it.
      try {
        if (status)
          status->provider->SetLocation(settings->Location);
      } catch (const std::exception&) {
        // The location only narrows a network's ads; it may refuse it.
      }
    }
  }
  if (settings->Interstitial) {
    // The earlier manager goes in as the source to take over from, and stays alive until the new
    // one is constructed and assigned. An order the settings do not give skips this and leaves the
    // earlier manager in place.
    interstitial_manager = std::make_shared<InterstitialManager>(
        settings->Interstitial, all_providers, interstitial_manager);
  }
  if (settings->Rewarded) {
    rewarded_manager =
        std::make_shared<RewardedManager>(settings->Rewarded, all_providers, rewarded_manager);
  }
  if (enabled)
    EnableAds(true);
  // Runs whatever `enabled` says, since rewarded ads do not follow the ads-enabled flag.
  if (rewarded_manager)
    rewarded_manager->EnableStep();
}

std::shared_ptr<AdManagerBase> AdsManager::ManagerOf(AdType type) {
  switch (type) {
    case AdType::Small:
      return banner_manager;
    case AdType::Interstitial:
      return interstitial_manager;
    case AdType::Rewarded:
      return rewarded_manager;
    case AdType::Native:
    case AdType::None:
      break;
  }
  return nullptr;
}

bool AdsManager::ShowAd(AdType type) {
  engine::Log::Info("AdsManager  ShowAd!!!!!!!!!!!!!!!!!!!!!!!!!!!!!! AdType =" +
                    ColoredForLog(ToString(type)));
  // The edition layer's call does not affect the result, so a false from ShowAd does not mean that
  // nothing was shown.
  if (type == AdType::Interstitial) {
    // The edition's own interstitial is what this edition shows; without its layer, nothing.
    if (const std::shared_ptr<IEditionAdLayer>& edition = AdsServices::edition)
      edition->ShowInterstitial();
  }
  const std::shared_ptr<AdManagerBase> manager = ManagerOf(type);
  return manager && manager->Show();
}

bool AdsManager::HideAd(AdType type) {
  const std::shared_ptr<AdManagerBase> manager = ManagerOf(type);
  return manager && manager->Hide();
}

void AdsManager::SetConsent(bool consent) {
  AdsSettings::settings().set_askConsent(consent);
  for (const std::shared_ptr<ProviderStatus>& status : all_providers) {
    // Pending providers have not been started, so they are passed over; the flag itself is already
    // stored in the settings above.
    if (!status || status->state == AdStatus::Pending)
      continue;
    try {
      status->provider->SetConsent(consent);
    } catch (const std::exception&) {
      // A network that refuses the consent keeps its own default.
    }
  }
}

void AdsManager::GetLastInfo(AdType type, std::string& label, std::string& mediation) {
  label.clear();
  mediation.clear();
  const std::shared_ptr<AdManagerBase> manager = ManagerOf(type);
  if (!manager)
    return;
  // A negative index means no ad of this type is active. The label then comes from the preferences
  // and the mediation name stays empty.
  if (manager->active_index >= 0) {
    const std::shared_ptr<ProviderStatus> active = (*manager)[manager->active_index];
    if (active && active->info)
      label = active->info->identifier();
    mediation = manager->last_mediation_name;
    return;
  }
  label =
      engine::Preferences::Current().GetString(std::string(last_info_prefs) + ToString(type), "");
}

std::vector<std::shared_ptr<IAdStatus>> AdsManager::GetStatus(AdType type) {
  const std::shared_ptr<AdManagerBase> manager = ManagerOf(type);
  return manager ? manager->GetStatus() : std::vector<std::shared_ptr<IAdStatus>>{};
}

// The core builds its debug lines (with ads_manager_debug on) and they end here, out of the log.
void AdsManager::Log(const std::string&) {}

void AdsManager::LogWarning(const std::string&) {}

void AdsManager::LogError(const std::string&) {}

}  // namespace Kelvo::ADS::Core
