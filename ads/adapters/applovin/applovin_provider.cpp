/*
 * Runs AppLovin banners, interstitials and rewarded videos over one SDK shared by the providers of
 * a run. ProcessParams has to read the settings first, because the Make functions give an agent
 * only for a zone named there, and they enter it in a static map by ad type. Agents send their
 * requests to the SDK by zone, and its answers return as event texts that OnEventReceived routes
 * through the same maps. While on air, a banner also has a timer routine that withdraws it if it
 * was not drawn and later asks for a fresh one.
 */
#include "ads/adapters/applovin/applovin_provider.h"

#include "ads/adapters/adapter_params.h"
#include "ads/sdk/device_orientation_monitor.h"
#include "ads/sdk/sdk_slot.h"
#include "engine/exception.h"
#include "engine/log.h"
#include "engine/objects/game_object.h"
#include "engine/objects/named_methods.h"
#include "framework/services/coroutine_handler.h"
#include "framework/services/utils.h"
#include "framework/settings/kelvo_settings.h"

namespace Kelvo::ADS::Adapters {
namespace {

// Runs in the constructor's initializer list, so an empty zone throws before the agent exists and
// can be registered.
std::string Required(std::string zone) {
  if (zone.empty())
    throw engine::ArgumentNullException("zoneID", "not allowed empty adZones");
  return zone;
}

bool Has(const std::string& text, const char* part) {
  return text.find(part) != std::string::npos;
}

// The banner's watch while on air: it must be drawn within a second, and after about half a
// minute on air a fresh one is asked for (game time, so it stands still while the game does).
engine::Routine RefreshBanner(std::weak_ptr<AppLovinProvider::BannerAgent> weak) {
  co_yield engine::WaitForSeconds(1);
  {
    // The strong pointer lives only inside this block, so the routine does not keep the agent
    // alive while it waits.
    const auto agent = weak.lock();
    if (!agent)
      co_return;
    // RenderAd set 0 and only a DISPLAYED event sets 1, so 0 or less means nothing was drawn in
    // that second. HideAd also stops this routine's own handle through SetOnAir, hence the return
    // right after the report.
    if (agent->is_visible <= 0) {
      agent->HideAd();
      agent->AdReadyChanged(false, "ad failed to render");
      co_return;
    }
  }
  while (true) {
    {
      const auto agent = weak.lock();
      if (!agent)
        co_return;
      // The first pass runs one second after the start and counts from 0 to 1, so a count of 30 is
      // met about 31 seconds in. The count is not cleared by a hide: a banner hidden at 10 goes on
      // from 10 when next shown. The routine ends after the request, and the fresh banner starts a
      // new one when it arrives through AdReadyChanged.
      if (agent->on_air_time >= AppLovinProvider::BannerAgent::banner_refresh_interval) {
        agent->on_air_time = 0;
        agent->RequestAd();
        co_return;
      }
      ++agent->on_air_time;
    }
    co_yield engine::WaitForSeconds(1);
  }
}

}  // namespace

std::optional<AppLovinParams> AppLovinParams::Read(std::string_view json_settings) {
  // Demo has to be handled before ReadRecord, which answers none for it just as for an empty text.
  if (IsDemo(json_settings)) {
    if (!DemoAllowed())
      return std::nullopt;
    // The demonstration SDK key is a setting, never written in the program.
    return AppLovinParams{KelvoSettings::settings().demo_applovin_sdk_key, "cbd0e94880510ec2",
                          "ef2347c47feaaaef", "550f06f407a8dd2d"};
  }
  const std::optional<nlohmann::json> record = ReadRecord(json_settings);
  if (!record)
    return std::nullopt;
  return AppLovinParams{TextField(*record, "SDK_KEY"), TextField(*record, "banner_zoneID"),
                        TextField(*record, "inter_zoneID"), TextField(*record, "reward_zoneID")};
}

// One zone is enough beside the key; a type whose zone is empty simply gets no agent from its Make
// function.
bool AppLovinParams::IsValid() const {
  return !SDK_KEY.empty() &&
         (!banner_zoneID.empty() || !inter_zoneID.empty() || !reward_zoneID.empty());
}

AppLovinProvider::AppLovinAgent::AppLovinAgent(std::shared_ptr<Core::IBannerListener> listener,
                                               std::string zone)
    : AdAgent(std::move(listener)), zoneID(Required(std::move(zone))) {}

AppLovinProvider::BannerAgent::~BannerAgent() {
  // The handle is still a default one if the banner was never on air, so Stop is called with that
  // too.
  CoroutineHandler::Stop(refresh_timer);
}

void AppLovinProvider::BannerAgent::AdReadyChanged(bool ready, const std::string& error) {
  // Rendering again resets is_visible and restarts the timer, so the fresh banner gets its own
  // one-second check. A failed load while on air still goes to the base method.
  if (ready && on_air) {
    RenderAd();
    return;
  }
  AppLovinAgent::AdReadyChanged(ready, error);
}

void AppLovinProvider::BannerAgent::LoadAd(bool, bool) {
  const std::optional<AdSize> size = listener->GetSize();
  if (!size || *size == AdSize::Smart_banner || *size != supported_size) {
    // Clearing size_ok makes IsAdReady answer false even if ad_ready is still set from an earlier
    // load.
    size_ok = false;
    DisposeAd();
    OnAdReadyChanged(false, "NotSupportedSize");
    return;
  }
  size_ok = true;
  // Must come before the readiness report below: with on_air still set, AdReadyChanged(true) would
  // render at once and never reach the base method.
  HideAd();
  const auto [x, y] = ConvertPosition(listener->GetPosition());
  const std::shared_ptr<AppLovinSdk> sdk = Sdk::SdkSlot<AppLovinSdk>::Get();
  // The position call names no zone, so it is made anew on each load, before a banner is reported
  // or requested.
  sdk->SetAdPosition(x, y);
  if (IsAdReady())
    AdReadyChanged(true, "");
  else
    RequestAd();
}

void AppLovinProvider::BannerAgent::ShowAd() {
  engine::Log::Info(std::string("AppLovin :: banner ShowAd, on air = ") +
                    (on_air ? "True" : "False") + ", zone " + zoneID);
  // A second call while on air does nothing, so it neither restarts the timer nor resets
  // is_visible.
  if (IsAdReady() && !on_air)
    RenderAd();
}

void AppLovinProvider::BannerAgent::RenderAd() {
  SetOnAir(true);
  // Set before the SDK is asked, so that a DISPLAYED event answering the request cannot have its 1
  // overwritten by this 0.
  is_visible = 0;
  Sdk::SdkSlot<AppLovinSdk>::Get()->ShowAd(zoneID);
}

void AppLovinProvider::BannerAgent::RequestAd() {
  Sdk::SdkSlot<AppLovinSdk>::Get()->LoadAd(zoneID);
}

void AppLovinProvider::BannerAgent::HideAd() {
  // Lets LoadAd, DisposeAd and a screen turn call this freely; the SDK hears of it only for a
  // banner on air.
  if (!on_air)
    return;
  engine::Log::Info("AppLovin :: banner HideAd, zone " + zoneID);
  SetOnAir(false);
  is_visible = -1;
  Sdk::SdkSlot<AppLovinSdk>::Get()->HideAd();
}

void AppLovinProvider::BannerAgent::OnOrientationChanged() {
  HideAd();
  // Reported even if the banner was not on air, so a banner loaded before the turn also counts as
  // not ready.
  AdReadyChanged(false, "Orientation_changed");
}

void AppLovinProvider::BannerAgent::SetOnAir(bool value) {
  engine::Log::Info(std::string("AppLovin :: banner on air = ") + (value ? "True" : "False") +
                    ", zone " + zoneID);
  on_air = value;
  // The old routine is stopped first so that at most one runs for a banner; two would both add to
  // on_air_time and bring the refresh early.
  CoroutineHandler::Stop(refresh_timer);
  refresh_timer = {};
  // The weak pointer is empty unless a shared_ptr owns the agent, and the routine would then end
  // at its first check; MakeBanner creates it with make_shared.
  if (value)
    refresh_timer = CoroutineHandler::Start(RefreshBanner(weak_from_this()), false);
}

AppLovinProvider::InterstitialAgent::InterstitialAgent(
    std::shared_ptr<Core::IInterstitialListener> listener, std::string zone)
    : AppLovinAgent(std::move(listener), std::move(zone)) {}

Core::IInterstitialListener& AppLovinProvider::InterstitialAgent::full_screen_listener() const {
  // Made with an interstitial listener, so the one field holds one.
  return static_cast<Core::IInterstitialListener&>(*listener);
}

void AppLovinProvider::InterstitialAgent::LoadAd(bool position_changed, bool size_changed) {
  // A load already under way is left alone, without a second preload of the zone.
  if (ad_loading)
    return;
  AdAgent::LoadAd(position_changed, size_changed);
  Sdk::SdkSlot<AppLovinSdk>::Get()->PreloadInterstitial(zoneID);
}

bool AppLovinProvider::InterstitialAgent::IsAdReady() {
  // Asks the SDK each time instead of relying on ad_ready, which can lag behind it.
  return Sdk::SdkSlot<AppLovinSdk>::Get()->HasPreloadedInterstitial(zoneID);
}

void AppLovinProvider::InterstitialAgent::ShowAd() {
  Sdk::SdkSlot<AppLovinSdk>::Get()->ShowInterstitialForZoneId(zoneID);
}

void AppLovinProvider::InterstitialAgent::AdShown() {
  full_screen_listener().OnShown();
}

void AppLovinProvider::InterstitialAgent::AdClosed() {
  // Refreshed before the listener is told, so a listener that reacts to the close finds the
  // current state. The call is virtual, so a rewarded agent asks its own SDK query here.
  ad_ready = IsAdReady();
  full_screen_listener().OnClosed();
}

AppLovinProvider::RewardedAgent::RewardedAgent(std::shared_ptr<Core::IRewardedListener> listener,
                                               std::string zone)
    : InterstitialAgent(std::move(listener), std::move(zone)) {}

void AppLovinProvider::RewardedAgent::LoadAd(bool position_changed, bool size_changed) {
  // Calls AdAgent directly, because InterstitialAgent::LoadAd would also preload the zone as a
  // plain interstitial.
  AdAgent::LoadAd(position_changed, size_changed);
  Sdk::SdkSlot<AppLovinSdk>::Get()->LoadRewardedInterstitial(zoneID);
}

bool AppLovinProvider::RewardedAgent::IsAdReady() {
  return Sdk::SdkSlot<AppLovinSdk>::Get()->IsIncentInterstitialReady(zoneID);
}

void AppLovinProvider::RewardedAgent::ShowAd() {
  Sdk::SdkSlot<AppLovinSdk>::Get()->ShowRewardedInterstitialForZoneId(zoneID);
}

void AppLovinProvider::RewardedAgent::AdCompleted() {
  // The cast holds because the constructor accepts only a rewarded listener.
  static_cast<Core::IRewardedListener&>(full_screen_listener()).OnCompleted();
}

// There is no middle row: Middle_Left gives {-20000, -50000}, the same as Bottom_Left, and a
// position without a case of its own ends at the bottom centre.
std::pair<float, float> AppLovinProvider::ConvertPosition(AdPosition position) {
  constexpr float kCentre = -10000, kLeft = -20000, kRight = -30000;
  constexpr float kTop = -40000, kBottom = -50000;
  switch (position) {
    case AdPosition::Top_Centered:
      return {kCentre, kTop};
    case AdPosition::Top_Left:
      return {kLeft, kTop};
    case AdPosition::Top_Right:
      return {kRight, kTop};
    case AdPosition::Bottom_Left:
    case AdPosition::Middle_Left:
      return {kLeft, kBottom};
    case AdPosition::Bottom_Right:
    case AdPosition::Middle_Right:
      return {kRight, kBottom};
    default:
      return {kCentre, kBottom};
  }
}

bool AppLovinProvider::CanChangeOrientation() {
  return DeviceOrientationMonitor::MayTurnBetweenUprightAndSideways();
}

AppLovinProvider::Container* AppLovinProvider::GetContainer(AdType type) {
  switch (type) {
    case AdType::Small:
      return &banner_agents;
    case AdType::Interstitial:
      return &interstitial_agents;
    case AdType::Rewarded:
      return &rewarded_agents;
    default:
      return nullptr;
  }
}

std::shared_ptr<Core::IAdProvider> AppLovinProvider::Create() {
  return std::make_shared<AppLovinProvider>();
}

void AppLovinProvider::OnEventReceived(const std::string& text) {
  // The zone is what follows the last bar: "BANNER LOADED|abc" gives "abc", and a text without a
  // bar is taken whole as the zone.
  const size_t bar = text.rfind('|');
  const std::string zone = bar == std::string::npos ? text : text.substr(bar + 1);
  engine::Log::Info("AppLovin :: onAppLovinEventReceived :: " + text);
  AdType type = AdType::None;
  // The order decides when several words occur: a text with both INTER and REWARD goes to the
  // interstitials. With none of them the type stays None, GetContainer answers null and the event
  // is dropped.
  if (Has(text, "INTER"))
    type = AdType::Interstitial;
  else if (Has(text, "REWARD"))
    type = AdType::Rewarded;
  else if (Has(text, "BANNER"))
    type = AdType::Small;
  const Container* registry = GetContainer(type);
  if (!registry)
    return;
  const auto found = registry->find(zone);
  if (found == registry->end())
    return;
  // A copy of the pointer keeps the agent alive through the call, whatever its listener does to
  // the map.
  const std::shared_ptr<AppLovinAgent> agent = found->second;
  // The first match wins, so each text leads to one call at most. A text with LOAD and FAIL
  // reports not ready, one with LOAD alone reports ready.
  if (Has(text, "DISPLAYED"))
    agent->AdShown();
  else if (Has(text, "HIDDEN"))
    agent->AdClosed();
  else if (Has(text, "LOAD"))
    agent->AdReadyChanged(!Has(text, "FAIL"), "");
  else if (Has(text, "APPROVED"))
    agent->AdCompleted();
  else if (Has(text, "CLICKED"))
    agent->AdClicked();
}

void AppLovinProvider::ProcessParams(const std::string& json_settings) {
  // A broken text throws out of here, before any SDK state is touched.
  settings = AppLovinParams::Read(json_settings);
  // Whether a key came, never the key itself.
  LogMessage(std::string("processing params [") +
                 (settings && !settings->SDK_KEY.empty() ? " SDK key set " : " no SDK key ") + "]",
             false);
  if (!settings || !settings->IsValid()) {
    OnInitialized(false, "not all params received");
    return;
  }
  // SDK_KEY is shared by the run, so this compares with the key of whichever provider started the
  // SDK.
  if (!SDK_KEY.empty() && SDK_KEY != settings->SDK_KEY) {
    OnInitialized(false, "the SDK already runs with another SDK key");
    return;
  }
  // Only the first provider gets in here. Later ones with the same key skip the start but still
  // report themselves initialized below.
  if (SDK_KEY.empty()) {
    SDK_KEY = settings->SDK_KEY;
    engine::GameObject* object = engine::GameObject::Create(listener_name);
    object->AddComponent<AppLovinEventListener>();
    engine::DontDestroyOnLoad(object);
    const std::shared_ptr<AppLovinSdk> sdk = Sdk::SdkSlot<AppLovinSdk>::Get();
    // The SDK is given the object's name, so the object and its listener component are made first,
    // and before InitializeSdk can lead to events.
    sdk->SetUnityAdListener(listener_name);
    sdk->SetSdkKey(SDK_KEY);
    sdk->InitializeSdk();
    first_instance = true;
    sdk->SetTestAdsEnabled(IsDemo(json_settings) ? "true" : "false");
    sdk->SetVerboseLoggingOn("false");
  }
  const std::weak_ptr<AdProviderBase> weak = weak_from_this();
  // Success is reported after a fixed delay, not on an answer from the SDK. The weak pointer lets
  // the provider be destroyed meanwhile, and the call then does nothing.
  DelayedCallHandler::DelayedCall(engine::Callback<void()>::FromLambda([weak] {
                                    if (const auto self = weak.lock())
                                      self->OnInitializedDone();
                                  }),
                                  1.5, true);
}

void AppLovinProvider::UpdateConsent() {
  if (first_instance)
    Sdk::SdkSlot<AppLovinSdk>::Get()->SetHasUserConsent(consent ? "true" : "false");
}

std::shared_ptr<AppLovinProvider::BannerAgent> AppLovinProvider::MakeBanner(
    std::shared_ptr<Core::IBannerListener> listener) {
  // The zone check also counts this provider's own earlier agent, so a second call for the same
  // zone answers none and the first agent stays in use.
  if (!settings || settings->banner_zoneID.empty() ||
      banner_agents.contains(settings->banner_zoneID)) {
    return nullptr;
  }
  auto agent = std::make_shared<BannerAgent>(std::move(listener), settings->banner_zoneID);
  banner_agents[settings->banner_zoneID] = agent;
  return agent;
}

std::shared_ptr<AppLovinProvider::InterstitialAgent> AppLovinProvider::MakeInterstitial(
    std::shared_ptr<Core::IInterstitialListener> listener) {
  if (!settings || settings->inter_zoneID.empty() ||
      interstitial_agents.contains(settings->inter_zoneID)) {
    return nullptr;
  }
  auto agent = std::make_shared<InterstitialAgent>(std::move(listener), settings->inter_zoneID);
  // Each type has its own map, so a zone taken by a banner does not block an interstitial.
  interstitial_agents[settings->inter_zoneID] = agent;
  return agent;
}

std::shared_ptr<AppLovinProvider::RewardedAgent> AppLovinProvider::MakeRewarded(
    std::shared_ptr<Core::IRewardedListener> listener) {
  if (!settings || settings->reward_zoneID.empty() ||
      rewarded_agents.contains(settings->reward_zoneID)) {
    return nullptr;
  }
  auto agent = std::make_shared<RewardedAgent>(std::move(listener), settings->reward_zoneID);
  // OnEventReceived looks here for texts that contain REWARD, so without this entry the agent
  // would hear of no load, close or completion.
  rewarded_agents[settings->reward_zoneID] = agent;
  return agent;
}

const engine::NamedMethods* AppLovinEventListener::namedMethods() const {
  // Built on the first call and shared by all listener components. The method is found by the text
  // given here, so renaming the C++ function alone does not change it.
  static const engine::NamedMethods methods =
      engine::NamedMethods("AppLovinEventListener")
          .Method("onAppLovinEventReceived", &AppLovinEventListener::onAppLovinEventReceived);
  return &methods;
}

}  // namespace Kelvo::ADS::Adapters
