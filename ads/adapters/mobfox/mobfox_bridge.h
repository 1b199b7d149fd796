// The MobFox bridge: the persistent component on the object "[MobFox]EventListener" through
// which the network's native plug-in and the adapter talk. The plug-in calls the entry points
// below on that object by name (SendMessage, on the main thread), each with a text; the bridge
// turns them into static events the agents hear. Requests go the other way to the plug-in's
// port, which does nothing on a phone without the network's plug-in.
//
//   MobFox* bridge = MobFox::Instance();     // made on first use, kept across scenes
//   MobFox::OnBannerReady.Add([agent] { ... });
//   bridge->RequestMobFoxInterstitial("54340827e044dbaf840c056a7734af78");
//   engine::GameObject::Find("[MobFox]EventListener")->SendMessage("interstitialReady", "");
#pragma once

#include <atomic>
#include <string>

#include "ads/adapters/sdk_event.h"
#include "engine/objects/component.h"
#include "engine/objects/game_static.h"
#include "engine/objects/object.h"

namespace Kelvo::ADS::Adapters {

// The native plug-in's side: what the bridge asks of it. Nothing happens without the plug-in; a
// build with the network installs it in SdkSlot<MobFoxPlugin>, and tests install a fake.
class MobFoxPlugin {
 public:
  virtual ~MobFoxPlugin() = default;
  virtual void Connect() {}
  virtual void RequestBanner(const std::string& /*inventory*/, int /*left*/, int /*top*/,
                             int /*width*/, int /*height*/) {}
  virtual void HideBanner() {}
  virtual void ShowBanner() {}
  virtual void CreateInterstitial(const std::string& /*inventory*/) {}
  virtual void ShowInterstitial() {}
};

class MobFox : public engine::Component {
 public:
  static constexpr const char* object_name = "[MobFox]EventListener";

  // The bridge, made with its object when there is none.
  static MobFox* Instance();
  static bool IsInitialized() { return initialized; }
  // "MobFox :: <message>" to the engine's log, only with debug_mode.
  static void LogMessage(const std::string& message, bool error = false);
  static void ShowToast(const std::string&) {}

  // Requests towards the plug-in.
  void RequestMobFoxBanner(const std::string& inventory, int left, int top, int width, int height);
  void HideMobFoxBanner();
  void ShowMobFoxBanner();
  // Always logs "## Load MobFox Interstitial ##"; the ready flag is cleared until the plug-in
  // says an interstitial is ready.
  void RequestMobFoxInterstitial(const std::string& inventory);
  void ShowMobFoxInterstitial();

  // The plug-in's entry points.
  void bannerReady(const std::string& text);
  void bannerError(const std::string& text);
  void bannerClosed(const std::string& text);
  void bannerClicked(const std::string& text);
  void bannerFinished(const std::string& text);
  void interstitialShown(const std::string& text);
  void interstitialReady(const std::string& text);
  void interstitalError(const std::string& text);
  void interstitialClosed(const std::string& text);
  void interstitialClicked(const std::string& text);
  void interstitialFinished(const std::string& text);

  const engine::NamedMethods* namedMethods() const override;

  std::atomic<bool> InterstitialReady{false};

  static inline engine::GameStatic<SdkEvent<>> OnSdkReady;  // the plug-in never raises it
  static inline engine::GameStatic<SdkEvent<>> OnBannerReady;
  static inline engine::GameStatic<SdkEvent<>> OnBannerClosed;
  static inline engine::GameStatic<SdkEvent<>> OnBannerClicked;
  static inline engine::GameStatic<SdkEvent<>> OnBannerFinished;
  static inline engine::GameStatic<SdkEvent<>> OnInterstitialReady;
  static inline engine::GameStatic<SdkEvent<>> OnInterstitialShown;
  static inline engine::GameStatic<SdkEvent<>> OnInterstitialClosed;
  static inline engine::GameStatic<SdkEvent<>> OnInterstitialClicked;
  static inline engine::GameStatic<SdkEvent<>> OnInterstitialFinished;
  static inline engine::GameStatic<SdkEvent<const std::string&>> OnBannerError;
  static inline engine::GameStatic<SdkEvent<const std::string&>> OnInterstitialError;

  // The plug-in is connected; nothing sets it.
  static inline engine::GameStatic<bool> initialized{false};
  // The bridge's own log lines; off.
  static inline engine::GameStatic<bool> debug_mode{false};
  static inline engine::GameStatic<engine::Handle<MobFox>> instance;

 protected:
  // The first bridge registers itself and stays across scenes; a second registers nothing.
  void Awake() override;
};

}  // namespace Kelvo::ADS::Adapters
