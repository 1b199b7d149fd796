/*
 * Turns the manager's load, show, hide and dispose calls into calls on AdMob banner and
 * interstitial objects, and passes the SDK's events back through the agents to their listeners.
 * Each agent holds one SDK object at a time together with the subscriptions to its events, and
 * drops both before it takes the next. Agents copy their ad unit from the settings that
 * ProcessParams fills, so they have to be made after it.
 */
#include "ads/adapters/google/google_ads_provider.h"

#include "ads/sdk/sdk_slot.h"
#include "engine/log.h"

namespace Kelvo::ADS::Adapters {

GoogleAdsProvider::BannerAgent::BannerAgent(std::shared_ptr<Core::IBannerListener> listener)
    : BannerBaseAgent(std::move(listener)) {}

bool GoogleAdsProvider::BannerAgent::IsAdReady() {
  return banner && ad_ready;
}

void GoogleAdsProvider::BannerAgent::LoadAd(bool, bool size_changed) {
  // A size change starts over even while a view is ready or loading. With the size unchanged, a
  // load in progress is left to finish and a ready banner goes to the branch below.
  if (size_changed || (!ad_ready && !ad_loading)) {
    DisposeAd();
    // Set after DisposeAd, which clears this flag when it drops an old view.
    ad_loading = true;
    // A view of its own for each load, made for the manager's size and place before it is
    // heard.
    banner = Sdk::SdkSlot<GoogleMobileAdsSdk>::Get()->CreateBannerView(ad_unit, listener->GetSize(),
                                                                       listener->GetPosition());
    if (!banner)
      return;
    // The handlers are added before LoadAd, so an answer that comes during that call is heard too.
    banner_events_.Add(banner->OnAdFailedToLoad,
                       [this](const std::string& error) { AdReadyChanged(false, error); });
    banner_events_.Add(banner->OnAdLeavingApplication, [this] { AdClicked(); });
    banner_events_.Add(banner->OnAdLoaded, [this] { AdReadyChanged(true, ""); });
    banner->LoadAd(GoogleAdsRequest::Build(ad_content_settings, consent));
    banner->Hide();
  } else if (ad_ready) {
    AdReadyChanged(true, "");
  }
}

void GoogleAdsProvider::BannerAgent::ShowAd() {
  if (banner)
    banner->Show();
}

void GoogleAdsProvider::BannerAgent::HideAd() {
  if (banner)
    banner->Hide();
}

void GoogleAdsProvider::BannerAgent::DisposeAd() {
  if (!banner)
    return;
  ad_ready = false;
  ad_loading = false;
  // Unsubscribed before Destroy, so an event raised while the view goes down no longer reaches
  // this agent.
  banner_events_.RemoveAll();
  try {
    banner->Destroy();
  } catch (const std::exception& e) {
    // The exception ends here so that the reset below still runs and the agent lets go of the
    // view.
    engine::Log::Error(std::string("banner.Destroy() exception caught: ") + e.what());
  }
  banner.reset();
}

void GoogleAdsProvider::BannerAgent::OnOrientationChanged() {
  const bool smart = listener->GetSize() == AdSize::Smart_banner;
  // A ready banner of any size is dropped, but one still loading only if it is a smart banner: a
  // fixed-size load carries on through the turn.
  if ((smart && ad_loading) || ad_ready) {
    DisposeAd();
    AdReadyChanged(false, "Orientation changed");
  }
}

std::string GoogleAdsProvider::BannerAgent::GetMediationName() {
  return banner ? banner->MediationAdapterClassName() : "";
}

GoogleAdsProvider::InterstitialAgent::InterstitialAgent(
    std::shared_ptr<Core::IInterstitialListener> listener)
    : InterstitialBaseAgent(std::move(listener)) {}

bool GoogleAdsProvider::InterstitialAgent::IsAdReady() {
  // Readiness is asked of the SDK object itself, not read from ad_ready as the banner does.
  return interstitial && interstitial->IsLoaded();
}

void GoogleAdsProvider::InterstitialAgent::LoadAd(bool position_changed, bool size_changed) {
  if (ad_loading) {
    engine::Log::Error(std::string("Can't load rewardedAd: ") + " another load is in  progress");
    return;
  }
  AdAgent::LoadAd(position_changed, size_changed);
  // DisposeAd would also clear ad_ready and ad_loading here, undoing whatever the base call has
  // just set in them; Forget leaves both flags alone.
  Forget();
  interstitial = Sdk::SdkSlot<GoogleMobileAdsSdk>::Get()->CreateInterstitial(ad_unit);
  if (!interstitial)
    return;
  interstitial_events_.Add(interstitial->OnAdClosed, [this] { AdClosed(); });
  interstitial_events_.Add(interstitial->OnAdFailedToLoad,
                           [this](const std::string& error) { AdReadyChanged(false, error); });
  interstitial_events_.Add(interstitial->OnAdLeavingApplication, [this] { AdClicked(); });
  interstitial_events_.Add(interstitial->OnAdLoaded, [this] { AdReadyChanged(true, ""); });
  interstitial_events_.Add(interstitial->OnAdOpening, [this] { AdShown(); });
  interstitial->LoadAd(GoogleAdsRequest::Build(ad_content_settings, consent));
}

void GoogleAdsProvider::InterstitialAgent::ShowAd() {
  if (interstitial)
    interstitial->Show();
}

void GoogleAdsProvider::InterstitialAgent::DisposeAd() {
  if (!interstitial)
    return;
  ad_ready = false;
  ad_loading = false;
  Forget();
}

void GoogleAdsProvider::InterstitialAgent::Forget() {
  if (!interstitial)
    return;
  interstitial_events_.RemoveAll();
  try {
    interstitial->Destroy();
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("interstitial.Destroy() exception caught: ") + e.what());
  }
  interstitial.reset();
}

void GoogleAdsProvider::InterstitialAgent::AdShown() {
  interstitial_listener().OnShown();
}

void GoogleAdsProvider::InterstitialAgent::AdClosed() {
  // Cleared before the listener is told, so a listener that checks the flag finds the ad spent.
  // The SDK object itself stays until the next LoadAd or DisposeAd.
  ad_ready = false;
  interstitial_listener().OnClosed();
}

std::string GoogleAdsProvider::InterstitialAgent::GetMediationName() {
  return interstitial ? interstitial->MediationAdapterClassName() : "";
}

std::shared_ptr<Core::IAdProvider> GoogleAdsProvider::Create() {
  return std::make_shared<GoogleAdsProvider>();
}

void GoogleAdsProvider::ProcessParams(const std::string& json_settings) {
  // The base step has to come first, as it fills the settings tested below.
  GoogleBaseProvider::ProcessParams(json_settings);
  if (settings.banner_AdUnit.empty() && settings.inter_AdUnit.empty())
    OnInitialized(false, "init failure, not all params received");
  else
    OnInitialized(true, "");
}

GoogleAdsParams GoogleAdsProvider::GetDemoParams() {
  // In the record's field order: app id, banner, interstitial, rewarded. The app id and the
  // rewarded unit stay empty, and the two units given are enough for the start to succeed.
  return {"", GoogleDemoUnits::banner, GoogleDemoUnits::interstitial, ""};
}

std::shared_ptr<GoogleAdsProvider::BannerAgent> GoogleAdsProvider::MakeBanner(
    std::shared_ptr<Core::IBannerListener> listener) {
  auto agent = std::make_shared<BannerAgent>(std::move(listener));
  if (!TrySetAdParams(agent, settings.banner_AdUnit)) {
    LogMessage("failed setting banner listener", true);
    return nullptr;
  }
  return agent;
}

std::shared_ptr<GoogleAdsProvider::InterstitialAgent> GoogleAdsProvider::MakeInterstitial(
    std::shared_ptr<Core::IInterstitialListener> listener) {
  auto agent = std::make_shared<InterstitialAgent>(std::move(listener));
  if (!TrySetAdParams(agent, settings.inter_AdUnit)) {
    LogMessage("failed setting interstitial listener", true);
    return nullptr;
  }
  return agent;
}

}  // namespace Kelvo::ADS::Adapters
