/*
 * Relays between the ad agents and the network's native plug-in. Requests go straight down to the
 * plug-in port, and answers come back as calls by name on the bridge's object, where each is
 * logged and raised again as a static event. The bridge registers itself in Awake, which also
 * connects the plug-in, so Instance must have run before any answer can arrive. The one state kept
 * between calls is the interstitial's ready flag, which a request clears, the ready answer sets
 * and a show checks.
 */
#include "ads/adapters/mobfox/mobfox_bridge.h"

#include "ads/adapters/sdk_slot.h"
#include "engine/log.h"
#include "engine/objects/game_object.h"
#include "engine/objects/named_methods.h"

namespace Kelvo::ADS::Adapters {
namespace {

MobFoxPlugin& Plugin() {
  return *SdkSlot<MobFoxPlugin>::Get();
}

}  // namespace

MobFox* MobFox::Instance() {
  // The handle is filled by Awake, not here, so the return below relies on AddComponent having run
  // Awake by then.
  if (!instance) {
    engine::GameObject* object = engine::GameObject::Create(object_name);
    object->AddComponent<MobFox>();
  }
  return instance.get();
}

void MobFox::Awake() {
  // A second component leaves the handle on the first and does not connect the plug-in again.
  if (instance)
    return;
  LogMessage("creating Instance");
  instance = engine::Handle<MobFox>(this);
  // The plug-in finds its receiver by object name, so the object has to outlive the scene it was
  // made in.
  engine::DontDestroyOnLoad(&gameObject());
  Plugin().Connect();
}

void MobFox::LogMessage(const std::string& message, bool error) {
  if (!debug_mode)
    return;
  if (error)
    engine::Log::Error("MobFox :: " + message);
  else
    engine::Log::Info("MobFox :: " + message);
}

void MobFox::RequestMobFoxBanner(const std::string& inventory, int left, int top, int width,
                                 int height) {
  Plugin().RequestBanner(inventory, left, top, width, height);
}

void MobFox::HideMobFoxBanner() {
  LogMessage("## Hide MobFox Banner ##");
  Plugin().HideBanner();
}

void MobFox::ShowMobFoxBanner() {
  LogMessage("## Unhide MobFox Banner ##");
  Plugin().ShowBanner();
}

void MobFox::RequestMobFoxInterstitial(const std::string& inventory) {
  engine::Log::Info("## Load MobFox Interstitial ##");
  // Cleared before the plug-in is called: a ready answer given during the call would otherwise be
  // wiped out.
  InterstitialReady = false;
  Plugin().CreateInterstitial(inventory);
}

void MobFox::ShowMobFoxInterstitial() {
  // A show that comes too early ends here: the plug-in is not called and no event is raised.
  if (!InterstitialReady) {
    LogMessage("## MobFoxInterstitial - not ready! ##");
    return;
  }
  LogMessage("## MobFox Interstitial Shown ##");
  Plugin().ShowInterstitial();
}

void MobFox::bannerReady(const std::string&) {
  LogMessage("## Banner Loaded ##");
  OnBannerReady.Raise();
}

void MobFox::bannerError(const std::string& text) {
  LogMessage("## Banner Error: " + text + " ##");
  OnBannerError.Raise(text);
}

void MobFox::bannerClosed(const std::string&) {
  LogMessage("## Banner Closed ###");
  OnBannerClosed.Raise();
}

void MobFox::bannerClicked(const std::string&) {
  LogMessage("## Banner Clicked ##");
  OnBannerClicked.Raise();
}

void MobFox::bannerFinished(const std::string&) {
  LogMessage("## Banner Finished ##");
  OnBannerFinished.Raise();
}

void MobFox::interstitialShown(const std::string&) {
  LogMessage("## Interstitial Shown ##");
  OnInterstitialShown.Raise();
}

void MobFox::interstitialReady(const std::string&) {
  // Set before the event is raised, so a handler that shows the interstitial at once passes the
  // check in ShowMobFoxInterstitial.
  InterstitialReady = true;
  LogMessage("## Interstitial Ready ##");
  OnInterstitialReady.Raise();
}

void MobFox::interstitalError(const std::string& text) {
  LogMessage("## Interstital Error: " + text + " ##");
  OnInterstitialError.Raise(text);
}

void MobFox::interstitialClosed(const std::string&) {
  LogMessage("## Interstitial Closed ##");
  OnInterstitialClosed.Raise();
}

void MobFox::interstitialClicked(const std::string&) {
  LogMessage("## Interstitial Clicked ##");
  OnInterstitialClicked.Raise();
}

void MobFox::interstitialFinished(const std::string&) {
  LogMessage("## InterstitialFinished ##");
  OnInterstitialFinished.Raise();
}

const engine::NamedMethods* MobFox::namedMethods() const {
  // Built once, on the first call, and kept to the end of the program, so the returned pointer
  // stays valid. The strings are the names the plug-in sends, so changing one, even only its
  // spelling, cuts that answer off.
  static const engine::NamedMethods methods =
      engine::NamedMethods("MobFox")
          .Method("bannerReady", &MobFox::bannerReady)
          .Method("bannerError", &MobFox::bannerError)
          .Method("bannerClosed", &MobFox::bannerClosed)
          .Method("bannerClicked", &MobFox::bannerClicked)
          .Method("bannerFinished", &MobFox::bannerFinished)
          .Method("interstitialShown", &MobFox::interstitialShown)
          .Method("interstitialReady", &MobFox::interstitialReady)
          .Method("interstitalError", &MobFox::interstitalError)
          .Method("interstitialClosed", &MobFox::interstitialClosed)
          .Method("interstitialClicked", &MobFox::interstitialClicked)
          .Method("interstitialFinished", &MobFox::interstitialFinished);
  return &methods;
}

}  // namespace Kelvo::ADS::Adapters
