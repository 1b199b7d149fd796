// The developer window: version information and the notifications the plug-in keeps, test
// buttons and switches (rate the app, a test notification, music, debug flags, interstitial and
// rewarded test shows, banner show, hide and placement), and every ad provider's state per ad
// type, refreshed every 3 seconds; a tap on a provider's row toggles its ignore mode. It is built
// one step a frame on a canvas "HiddenInfo"; "Close" switches back to the scene it replaced.
//
// Control objects are named after their captions without spaces ("RateApp", "ShowInterstitial",
// "BannerNative", "CenterSmall"), provider rows "NetworkOne".
//
//   HiddenInformation::hidden_window =
//   std::make_shared<HiddenInformation::HiddenWindow>("MainMenu");
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engagement/developer_window/hidden_information.h"
#include "engine/objects/object.h"
#include "engine/time/routine.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "framework/ads_interop/ad_types.h"
#include "framework/ads_interop/ads_manager_port.h"
#include "framework/ui/canvas_constructor.h"

namespace Kelvo {

class HiddenInformation::HiddenWindow : public CanvasConstructor,
                                        public std::enable_shared_from_this<HiddenWindow> {
 public:
  static constexpr const char* framework_version = "5.2.6";
  static constexpr double status_refresh = 3;

  explicit HiddenWindow(std::string backToSceneName);
  // Leaves every event it still hears, so a window replaced or reset is never called.
  ~HiddenWindow();
  HiddenWindow(const HiddenWindow&) = delete;
  HiddenWindow& operator=(const HiddenWindow&) = delete;
  // Starts building the window, one step a frame, on the persistent runner.
  void Build();

  // The controls' handlers.
  void RateApp();
  void TestPush();
  void CloseWindow();
  void EnableMusic(bool on);
  void UnlockProgress(bool on);
  void ExperimentalMode(bool on);
  void ShowInterstitial();
  void ShowRewarded();
  void DebugAds(bool on);
  void ShowSmall();
  void HideSmall();
  void PlaceSmall(ADS::AdPosition position);

  // Adds the provider rows below `position`; returns the position below them.
  float CreateAdStatus(engine::Transform* parent, float position);
  void UpdateAdStatus();
  static std::string GetStatusInfo(const ADS::IAdStatus* status);
  static std::string GetLastAdInfo(ADS::AdType type);
  static std::string GetClassNameOnly(const std::string& name);
  // A provider's settings text as a row shows it: its first characters, then an ellipsis.
  static std::string MaskSettings(const std::string& settings);
  void SubscribeEvents();
  void UnsubscribeEvents();

  engine::Handle<engine::Toggle> bannerOrNative;
  engine::Handle<engine::Toggle> debugToggle;
  engine::Handle<engine::Text> adsEnabledInfo;
  engine::Handle<engine::Text> lastAdInfo;
  engine::Handle<engine::Text> lastRewardedInfo;
  std::vector<engine::Handle<engine::Text>> adsToggles;
  std::string backToSceneName;

 private:
  static engine::Transform* MakeCanvas();
  static engine::Routine BuildSteps(std::shared_ptr<HiddenWindow> window);
  void BuildHeader();
  void BuildControls();
  void BuildInformation();
  void BuildStatus();
  engine::Button* Button(engine::Transform* row, const std::string& label,
                         void (HiddenWindow::*)());
  engine::Toggle* Toggle(engine::Transform* row, const std::string& label, bool on,
                         void (HiddenWindow::*)(bool));
  void SetRewardedResult(const std::string& result);
  void OnAdsEnabled(bool enabled);
  // The wrapper's ad event: a network told what it holds.
  void OnAdEvent(const std::string& label, ADS::AdType type, bool available);
  // The end of a test ad: the window comes back.
  void OnTestAdClosed();

  engine::Handle<engine::GameObject> canvas_;
  engine::Handle<engine::RectTransform> content_;
  float height_ = 5;
};

}  // namespace Kelvo
