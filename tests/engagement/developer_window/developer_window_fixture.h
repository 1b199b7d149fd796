// A developer-window test: a phone whose scene "Test" holds the hidden corner (a canvas element
// with HiddenInformation), a fake of the ads wrapper's calls, a fake notification plug-in, and
// taps given as the player's finger gives them.
//
//   Open();   // eight taps, then the access window is up in "HiddenInfo"
//   Enter("9358");  TickFrames(5);   // the developer window is built
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/kit/ui.h"
#include "content/service_templates.h"
#include "engagement/developer_window/hidden_information.h"
#include "engagement/developer_window/window_ads.h"
#include "engagement/notifications/native_notifications.h"
#include "engine/input.h"
#include "engine/ui/input_field.h"
#include "engine/ui/screen_rect.h"
#include "framework/services/service_container.h"
#include "tests/engagement/engagement_fixture.h"
#include "tests/support/fake_device.h"

namespace Kelvo::EngagementTests {

// Records each call of the window as its name and arguments.
class FakeWindowAds final : public WindowAds {
 public:
  bool ShowInterstitial(bool not_used_arg, bool force_show) override {
    calls.push_back("ShowInterstitial " + std::to_string(not_used_arg) + " " +
                    std::to_string(force_show));
    return shows;
  }
  bool TryShowRewardedVideoAd(Action success, Action fail, bool ignore_delay) override {
    calls.push_back("TryShowRewardedVideoAd " + std::to_string(ignore_delay));
    on_success = success;
    on_fail = fail;
    return shows;
  }
  void ShowSmallBanner(ADS::AdPosition p) override {
    calls.push_back("ShowSmallBanner " + ADS::ToString(p));
  }
  void ShowNativeBanner(ADS::AdPosition p) override {
    calls.push_back("ShowNativeBanner " + ADS::ToString(p));
  }
  void HideSmallBanner() override { calls.push_back("HideSmallBanner"); }
  void HideNativeBanner() override { calls.push_back("HideNativeBanner"); }
  void RefreshSmallBanner(ADS::AdPosition p, ADS::AdSize s) override {
    calls.push_back("RefreshSmallBanner " + ADS::ToString(p) + " " + s.ToString());
  }
  void RefreshNativeBanner(ADS::AdPosition p, ADS::AdSize s) override {
    calls.push_back("RefreshNativeBanner " + ADS::ToString(p) + " " + s.ToString());
  }
  void ResetLastInterstitialTime() override { calls.push_back("ResetLastInterstitialTime"); }
  bool IsAdmobEnabled() override { return ads_enabled; }
  ADS::IBannerLifecycle* small_banner_lifecycle() override { return &small; }
  ADS::IBannerLifecycle* native_banner_lifecycle() override { return &native; }

  struct Lifecycle final : ADS::IBannerLifecycle {
    void OverrideSettings(std::optional<bool> visible, ADS::AdPosition pos,
                          std::optional<ADS::AdSize> size) override {
      overrides.push_back(std::string(visible ? (*visible ? "shown" : "hidden") : "lifted") + " " +
                          ADS::ToString(pos) + (size ? " sized" : ""));
    }
    // The window moves banners through the wrapper, never through its lifecycles.
    bool Refresh(ADS::AdPosition, std::optional<ADS::AdSize>) override { return false; }
    void Show() override {}
    void Hide() override {}
    bool IsVisible() const override { return false; }
    ADS::AdPosition GetPosition() const override { return ADS::AdPosition::Bottom_Centered; }
    ADS::AdSize GetSize() const override { return ADS::AdSize::Standard_banner_320x50; }
    std::vector<std::string> overrides;
  };

  std::vector<std::string> calls;
  bool shows = false;
  bool ads_enabled = true;
  Action on_success;
  Action on_fail;
  Lifecycle small;
  Lifecycle native;
};

class DeveloperWindowTest : public EngagementTest {
 protected:
  // Boots; `configure` runs before the corner is made (to change the settings it reads).
  void Begin(const std::function<void()>& configure = nullptr) {
    Start();
    if (configure)
      configure();
    engine().device().java_classes[std::string(NativeNotifications::kPluginClass)] = plugin;
    WindowAds::current = ads;
    content::RegisterServiceTemplates(engine().resources());
    // The framework's container holds the event system that takes the taps, as in the game.
    ServiceContainer::CheckContainer();
    engine::GameObject* canvas = content::kit::MakeCanvas("TestCanvas");
    engine::GameObject* corner = content::kit::Rect(
        "HiddenInfoCorner", *canvas, {.anchor = {0, 0}, .position = {90, 70}, .size = {180, 140}});
    content::kit::Face(*corner, {.color = {1, 1, 1, 0}});
    corner->AddComponent<HiddenInformation>();
    Tick(1, kFrame);
  }
  static constexpr double kFrame = 1.0 / 60;

  // A tap in the middle of the object, as the player's finger gives it.
  void Tap(const std::string& name) {
    engine::GameObject* object = engine::GameObject::Find(name);
    ASSERT_NE(object, nullptr) << name;
    const engine::Rect r = engine::ScreenRectOf(*object->rectTransform());
    engine::Input::Current().Tap(engine::CenterOf(r));
    // Down in the next frame, up in the one after.
    Tick(2, kFrame);
  }
  // `count` taps on the corner, one every `gap` seconds of game time.
  void TapCorner(int count, double gap = 0.25) {
    for (int i = 0; i < count; ++i) {
      if (i > 0)
        Tick(static_cast<int>(gap / kFrame) - 2, kFrame);
      Tap("HiddenInfoCorner");
    }
  }
  bool Active(const std::string& name) {
    engine::GameObject* object = engine::GameObject::Find(name);
    return object && object->activeInHierarchy();
  }
  std::string ActiveScene() { return engine().scenes().activeScene()->name(); }
  // Eight taps: the access window, once the screen has faded in (the fade takes the taps).
  void Open() {
    TapCorner(8);
    Tick(40, kFrame);
  }
  void Enter(const std::string& code) {
    engine::GameObject::Find("PinInput")->GetComponent<engine::InputField>()->Enter(code);
    Tick(1, kFrame);
  }
  // Opens the developer window and lets it build.
  void OpenWindow() {
    Open();
    Enter("9358");
    Tick(40, kFrame);
  }

  std::shared_ptr<FakeWindowAds> ads = std::make_shared<FakeWindowAds>();
  std::shared_ptr<engine::testing::FakeJavaClass> plugin =
      std::make_shared<engine::testing::FakeJavaClass>();
};

}  // namespace Kelvo::EngagementTests
