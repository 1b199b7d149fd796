/*
 * Stands between the mediation core and one network's agents. Init stores the listener and the
 * child-directed settings, then hands the parameter text to the adapter's ProcessParams, whose
 * result returns to the core through OnInitialized with the provider itself as the agent factory.
 * After that, calls for an ad type go through GetAdAgent, and a type without an agent is quietly
 * passed over. The listener is held weakly and locked afresh for each report.
 */
#include "ads/mediation/ad_provider.h"

#include <utility>

namespace Kelvo::ADS::Core {

void AdProviderBase::LogMessage(const std::string& message, bool error) {
  const std::shared_ptr<IAdProviderListener> to = provider_listener();
  if (!to)
    return;
  const std::string line = GetNetwork() + " :: " + message;
  if (error)
    to->LogError(line);
  else
    to->Log(line);
}

std::shared_ptr<IAdAgent> AdProviderBase::GetAdAgent(AdType type) {
  switch (type) {
    case AdType::Small:
      return GetBannerAgent();
    case AdType::Interstitial:
      return GetInterstitialAgent();
    case AdType::Rewarded:
      return GetReweardedAgent();
    case AdType::Native:
    case AdType::None:
      break;
  }
  return nullptr;
}

void AdProviderBase::AdReadyChanged(const std::shared_ptr<AdAgent>& agent, bool ready,
                                    const std::string& error) {
  if (agent)
    agent->AdReadyChanged(ready, error);
}

void AdProviderBase::AdShown(const std::shared_ptr<InterstitialBaseAgent>& agent) {
  if (agent)
    agent->AdShown();
}

void AdProviderBase::AdClosed(const std::shared_ptr<InterstitialBaseAgent>& agent) {
  if (agent)
    agent->AdClosed();
}

void AdProviderBase::AdCompleted(const std::shared_ptr<RewardedBaseAgent>& agent) {
  if (agent)
    agent->AdCompleted();
}

void AdProviderBase::OnInitialized(bool ready, const std::string& error) {
  const std::shared_ptr<IAdProviderListener> to = provider_listener();
  if (!to)
    return;
  std::shared_ptr<IAdAgentFactory> factory;
  // Shares ownership of this provider with the core, so the provider must itself be held by a
  // shared_ptr; otherwise shared_from_this throws.
  if (ready)
    factory = std::static_pointer_cast<IAdAgentFactory>(shared_from_this());
  to->OnInitialized(ready, std::move(factory), error);
}

std::string AdProviderBase::GetMediationName(AdType type) {
  const std::shared_ptr<IAdAgent> agent = GetAdAgent(type);
  return agent ? agent->GetMediationName() : "";
}

void AdProviderBase::SetLocation(const std::string&) {}

void AdProviderBase::UpdateConsent() {
  // Asks for types that have no agent here too, so an override of GetAdAgent that serves them is
  // reached as well.
  for (AdType type :
       {AdType::Small, AdType::Interstitial, AdType::Rewarded, AdType::Native, AdType::None}) {
    if (const std::shared_ptr<IAdAgent> agent = GetAdAgent(type))
      agent->SetConsent(consent);
  }
}

void AdProviderBase::Init(const MediationInfo& info, std::shared_ptr<IAdProviderListener> to,
                          bool children_tagged, bool for_families) {
  if (init_passed) {
    LogMessage("Has already been initialized. Ignoring", false);
    return;
  }
  // All three fields are set before ProcessParams, because an adapter may report its start from
  // inside that call; without the listener the report would be lost. The flag also stays set when
  // the start fails, so Init cannot be used to try again.
  listener = to;
  init_passed = true;
  ad_content_settings.emplace(children_tagged, for_families, ContentRating::None);
  ProcessParams(info.settings);
}

void AdProviderBase::OnInitializedDone() {
  OnInitialized(true, "");
}

bool AdProviderBase::IsAdReady(AdType type) {
  const std::shared_ptr<IAdAgent> agent = GetAdAgent(type);
  return agent && agent->IsAdReady();
}

bool AdProviderBase::RequestAd(AdType type, bool position_changed, bool size_changed) {
  const std::shared_ptr<IAdAgent> agent = GetAdAgent(type);
  if (!agent)
    return false;
  agent->LoadAd(position_changed, size_changed);
  // True means that an agent took the request, not that an ad was loaded; the outcome comes later
  // through the agent's listener.
  return true;
}

void AdProviderBase::ShowAd(AdType type) {
  if (const std::shared_ptr<IAdAgent> agent = GetAdAgent(type))
    agent->ShowAd();
}

void AdProviderBase::HideAd(AdType) {
  if (const std::shared_ptr<IBannerAgent> banner = GetBannerAgent())
    banner->HideAd();
}

std::string AdProviderBase::ToString() {
  return GetNetwork();
}

void AdProviderBase::DisposeAd(AdType type) {
  const std::shared_ptr<IAdAgent> agent = GetAdAgent(type);
  if (!agent)
    return;
  // The qualified name is needed: the member ToString(), which takes no argument, hides the free
  // function inside this class.
  LogMessage("Disposing " + Kelvo::ADS::ToString(type), false);
  agent->DisposeAd();
}

void AdProviderBase::SetConsent(bool value) {
  // Stored as well as passed on, so a later UpdateConsent can bring it to agents that do not exist
  // yet.
  consent = value;
  UpdateConsent();
}

std::string AdProviderBase::GetConsent() const {
  return consent ? "true" : "false";
}

}  // namespace Kelvo::ADS::Core
