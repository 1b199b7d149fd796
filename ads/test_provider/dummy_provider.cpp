/*
 * Simulates an ad network with flags and listener callbacks: a request leads to a ready flag,
 * ShowAd raises a visible flag, and HideAd or the close methods lower it. RequestAd picks the flag
 * and the listener for the type, and for banners and rewarded videos Answer settles both later.
 * The three ad listeners are shared with the provider and must be set before their type is
 * requested, while the listener given to Init is held weakly and looked up at each use.
 */
#include "ads/test_provider/dummy_provider.h"

#include "ads/mediation/ads_log.h"
#include "ads/test_provider/dummy_ads_view.h"
#include "engine/log.h"
#include "engine/math/random.h"
#include "engine/objects/game_object.h"
#include "engine/platform.h"
#include "framework/services/coroutine_handler.h"

namespace Kelvo::ADS::TestProvider {
namespace {

using Action = engine::Callback<void()>;

}  // namespace

std::shared_ptr<Core::IAdProvider> DummyProvider::Create() {
  if (!engine::Application::isEditor())
    return nullptr;
  // Init and RequestAd call shared_from_this and weak_from_this, so the provider has to live in a
  // shared_ptr. The view gets it as a weak pointer and does not keep it alive.
  auto provider = std::make_shared<DummyProvider>();
  engine::GameObject* object = engine::GameObject::Create(object_name);
  engine::DontDestroyOnLoad(object);
  object->AddComponent<DummyAdsView>()->Bind(provider);
  provider->object = engine::Handle<engine::GameObject>(object);
  return provider;
}

void DummyProvider::Init(const Core::MediationInfo& info,
                         std::shared_ptr<Core::IAdProviderListener> to, bool, bool) {
  // Stored before OnInitialized, so calls the listener makes back into the provider from there
  // already reach it.
  listener = to;
  if (to)
    to->OnInitialized(true, shared_from_this(), "Dummy");
  label = info.label;
  if (!label.empty() && object)
    object->set_name(object->name() + " " + label);
}

void DummyProvider::SetLocation(const std::string& location) {
  if (const auto to = listener.lock())
    to->Log("Dummy Update Location " + location);
}

void DummyProvider::SetConsent(bool consent) {
  if (const auto to = listener.lock())
    to->Log(std::string("Dummy Update consent ") + (consent ? "True" : "False"));
}

void DummyProvider::Answer(bool* ready, Core::IBannerListener* to, bool fails) {
  if (fails) {
    to->OnFailedToLoad("No Fill");
    return;
  }
  *ready = true;
  // The flag is raised first, so a listener that asks IsAdReady inside OnLoaded hears true. After
  // a failure it stays false, as RequestAd left it.
  to->OnLoaded();
}

bool DummyProvider::RequestAd(AdType type, bool, bool) {
  bool* ready = nullptr;
  Core::IBannerListener* to = nullptr;
  switch (type) {
    case AdType::Small:
      if (!bannerListener)
        return false;
      banner_position = bannerListener->GetPosition();
      // A listener without a size keeps the size of the request before, or the default.
      banner_size = bannerListener->GetSize().value_or(banner_size);
      ready = &banner_ready;
      to = bannerListener.get();
      break;
    case AdType::Rewarded:
      if (!rewardedListener)
        return false;
      ready = &rewarded_ready;
      to = rewardedListener.get();
      break;
    case AdType::Interstitial:
      if (!interstitialListener)
        return false;
      interstitial_ready = true;
      interstitialListener->OnLoaded();
      return true;
    default:
      return false;
  }
  *ready = false;
  // The outcome is drawn at the request, not at the answer. The draw is compared with fail_percent
  // undivided: at 0.25 a draw of 0.1 fails and one of 0.6 loads.
  const bool fails = engine::Random::Value() < fail_percent;
  // The weak pointer lets the provider go during the delay; the answer is then dropped, and the
  // flag inside it is not touched.
  DelayedCallHandler::Invoke(this, Action::FromLambda([weak = weak_from_this(), ready, to, fails] {
                               if (const auto self = weak.lock())
                                 self->Answer(ready, to, fails);
                             }),
                             request_delay, true, true);
  return true;
}

bool DummyProvider::IsAdReady(AdType type) {
  switch (type) {
    case AdType::Small:
      return banner_ready;
    case AdType::Interstitial:
      return interstitial_ready;
    case AdType::Rewarded:
      return rewarded_ready;
    default:
      // Native ads end up here: RequestAd refuses them, yet they count as ready and ShowAd draws
      // them without a load.
      return true;
  }
}

void DummyProvider::ShowAd(AdType type) {
  engine::Log::Info(Core::ColoredForLog("ShowAd!!!!!!!!!!!!!") +
                    Core::ColoredForLog("  AdType =" + ToString(type)));
  switch (type) {
    case AdType::Small:
      banner_visible = true;
      break;
    case AdType::Interstitial:
      // The editor shows no interstitial: its close button never appears.
      engine::Log::Info(Core::ColoredForLog("弹出插屏!!!!!!!!!!!!!"));
      break;
    case AdType::Rewarded:
      rewarded_visible = true;
      if (rewardedListener)
        rewardedListener->OnShown();
      break;
    case AdType::Native:
      native_visible = true;
      break;
    case AdType::None:
      break;
  }
}

void DummyProvider::HideAd(AdType type) {
  // Only the drawing stops. The ready flag stays, so a hidden banner can be shown again without a
  // new request.
  if (type == AdType::Small)
    banner_visible = false;
  else if (type == AdType::Native)
    native_visible = false;
}

bool DummyProvider::TrySetBannerListener(std::shared_ptr<Core::IBannerListener> to) {
  bannerListener = std::move(to);
  return true;
}

bool DummyProvider::TrySetInterListener(std::shared_ptr<Core::IInterstitialListener> to) {
  interstitialListener = std::move(to);
  return true;
}

bool DummyProvider::TrySetRewardedListener(std::shared_ptr<Core::IRewardedListener> to) {
  rewardedListener = std::move(to);
  return true;
}

void DummyProvider::CloseInterstitial() {
  interstitial_ready = false;
  interstitial_visible = false;
  if (interstitialListener) {
    interstitialListener->OnClick();
    interstitialListener->OnClosed();
  }
}

void DummyProvider::CloseRewarded() {
  rewarded_visible = false;
  if (rewardedListener)
    rewardedListener->OnClosed();
  rewarded_ready = false;
}

void DummyProvider::CompleteRewarded() {
  rewarded_ready = false;
  rewarded_visible = false;
  if (rewardedListener) {
    // Both flags are down before the callbacks, so a request for the next video made inside one is
    // not undone here. OnCompleted before OnClosed tells this ending from CloseRewarded, which
    // reports only OnClosed.
    rewardedListener->OnClick();
    rewardedListener->OnCompleted();
    rewardedListener->OnClosed();
  }
}

}  // namespace Kelvo::ADS::TestProvider
