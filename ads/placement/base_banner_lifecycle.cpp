/*
 * Decides per scene whether a banner is wanted, then drives the ads facade in two steps.
 * RefreshForCurrentScene settles position and size and calls Show, which sets should_visible and
 * enters the ordered views; the show call itself is made in OnVisibilityChanged, which keeps the
 * outcome in visible_now. Hide clears both flags and hides at once, without waiting for the
 * manager. The small and native kinds supply the facade calls and the wrapper slot.
 */
#include "ads/placement/base_banner_lifecycle.h"

#include <typeinfo>

#include "ads/interop/manager_google.h"
#include "engine/platform.h"
#include "framework/ads_interop/ads_interop.h"
#include "framework/scene_management/scene_loader_base.h"
#include "framework/scene_management/service_fade.h"
#include "framework/services/next_frame_call.h"
#include "framework/settings/kelvo_settings.h"

namespace Kelvo::ADS::Core {

BaseBannerLifecycle::~BaseBannerLifecycle() {
  // A lifecycle that goes while it wants to be shown leaves no dangling view behind.
  if (should_visible)
    OrderedViewsManager::RemoveView(this);
}

void PlaceNewLifecycle(const std::shared_ptr<BaseBannerLifecycle>& lifecycle) {
  lifecycle->next_show_pos = AdPosition::Undefined;
  lifecycle->position = lifecycle->GetPositionOnScene("");
  lifecycle->size = lifecycle->GetSizeOnScene("");
  if (engine::Application::isEditor()) {
    std::weak_ptr<BaseBannerLifecycle> weak = lifecycle;
    // The refresh is put off to the next frame, and the weak pointer keeps the queued call from
    // holding the lifecycle alive; if it is gone by then, nothing happens.
    NextFrameCall::Add(engine::Callback<void()>::FromLambda([weak] {
      if (std::shared_ptr<BaseBannerLifecycle> alive = weak.lock())
        alive->RefreshForCurrentScene();
    }));
  }
  // The fade service is given a raw pointer, so only a lifecycle that the wrapper's shared pointer
  // now holds is added.
  if (lifecycle->RegisterInWrapper(lifecycle))
    ServiceFade::AddReceiver(lifecycle.get());
}

void BaseBannerLifecycle::OnVisibilityChanged(bool visible) {
  // Drops calls that arrive when the banner is not wanted or is already in that state, so the
  // facade gets one call per real change.
  if (!should_visible || visible == visible_now)
    return;
  visible_now = visible;
  if (visible)
    InternalShow();
  else
    InternalHide();
}

bool BaseBannerLifecycle::Equals(const IOrderedView& other) const {
  return typeid(*this) == typeid(other);
}

// Stores what was given even when ads are off; the result tells the subclasses whether to pass the
// request to the facade. With Undefined and no size there is nothing to do, so the answer is
// false.
bool BaseBannerLifecycle::Refresh(AdPosition new_position, std::optional<AdSize> new_size) {
  if (new_position != AdPosition::Undefined)
    position = new_position;
  if (new_size)
    size = *new_size;
  else if (new_position == AdPosition::Undefined)
    return false;
  return ManagerGoogle::IsAdmobEnabled();
}

void BaseBannerLifecycle::OverrideSettings(std::optional<bool> visible, AdPosition new_position,
                                           std::optional<AdSize> new_size) {
  allow_next_show = visible ? (*visible ? 1 : -1) : 0;
  next_show_pos = new_position;
  next_show_size = new_size;
}

void BaseBannerLifecycle::RefreshForCurrentScene() {
  if (engine::Application::isEditor() || engine::Application::isMobilePlatform()) {
    const std::string scene_name = SceneManagement::SceneLoaderBase::GetCurrentSceneName();
    if (IsVisible(scene_name)) {
      const AdPosition at =
          next_show_pos != AdPosition::Undefined ? next_show_pos : GetPositionOnScene(scene_name);
      // Position and size go to the facade before Show, so a banner about to appear already has
      // its new place.
      Refresh(at, GetSize(scene_name));
      Show();
    } else {
      Hide();
    }
  }
  allow_next_show = 0;
  next_show_pos = AdPosition::Undefined;
  next_show_size.reset();
}

void BaseBannerLifecycle::Show() {
  if (!ManagerGoogle::IsAdmobEnabled())
    return;
  should_visible = true;
  OrderedViewsManager::AddView(this, GetVisibleOrder());
}

void BaseBannerLifecycle::Hide() {
  // The flags go first, so that a visibility callback raised by RemoveView would be stopped by the
  // guard in OnVisibilityChanged and InternalHide runs once, from here.
  visible_now = false;
  should_visible = false;
  OrderedViewsManager::RemoveView(this);
  InternalHide();
}

bool BaseBannerLifecycle::IsVisible(const std::string& scene_name) {
  // An override wins even on zero_scene, which is otherwise refused before the scene's rule is
  // asked.
  if (allow_next_show != 0)
    return allow_next_show > 0;
  if (scene_name == SceneManagement::SceneLoaderBase::zero_scene)
    return false;
  return IsVisibleOnScene(scene_name);
}

AdPosition BaseBannerLifecycle::GetPosition(const std::string& scene_name) {
  return next_show_pos != AdPosition::Undefined ? next_show_pos : GetPositionOnScene(scene_name);
}

AdSize BaseBannerLifecycle::GetSize(const std::string& scene_name) {
  return next_show_size ? *next_show_size : GetSizeOnScene(scene_name);
}

bool SmallBannerAdLifecycle::Refresh(AdPosition new_position, std::optional<AdSize> new_size) {
  if (!BaseBannerLifecycle::Refresh(new_position, new_size))
    return false;
  ManagerGoogle::LogMessage("Small banner internal refresh");
  AdsInterop::RefreshBannerAd(new_position, new_size);
  return true;
}

void SmallBannerAdLifecycle::InternalShow() {
  ManagerGoogle::LogMessage("Small banner internal shown");
  AdsInterop::ShowBannerAd(false);
}

void SmallBannerAdLifecycle::InternalHide() {
  ManagerGoogle::LogMessage("Small banner internal hided");
  AdsInterop::HideBannerAd();
}

bool SmallBannerAdLifecycle::RegisterInWrapper(const std::shared_ptr<BaseBannerLifecycle>& self) {
  if (ManagerGoogle::small_banner_lifecycle)
    return false;
  ManagerGoogle::small_banner_lifecycle = std::static_pointer_cast<SmallBannerAdLifecycle>(self);
  return true;
}

bool NativeBannerAdLifecycle::Refresh(AdPosition new_position, std::optional<AdSize> new_size) {
  if (!BaseBannerLifecycle::Refresh(new_position, new_size))
    return false;
  ManagerGoogle::LogMessage("Native banner internal refresh");
  AdsInterop::RefreshNativeAd(new_position, new_size);
  return true;
}

// The base order is INT_MIN, so the result is -2147483648, or -2147483647 in single-ad mode;
// adding 1 cannot overflow there.
int NativeBannerAdLifecycle::GetVisibleOrder() {
  return BaseBannerLifecycle::GetVisibleOrder() +
         (KelvoSettings::settings().advanced_ads_single_ad_mode ? 1 : 0);
}

void NativeBannerAdLifecycle::InternalShow() {
  ManagerGoogle::LogMessage("Native banner internal shown");
  AdsInterop::ShowNativeAd(false);
}

void NativeBannerAdLifecycle::InternalHide() {
  ManagerGoogle::LogMessage("Native banner internal hided");
  AdsInterop::HideNativeAd();
}

bool NativeBannerAdLifecycle::RegisterInWrapper(const std::shared_ptr<BaseBannerLifecycle>& self) {
  if (ManagerGoogle::native_banner_lifecycle)
    return false;
  ManagerGoogle::native_banner_lifecycle = std::static_pointer_cast<NativeBannerAdLifecycle>(self);
  return true;
}

}  // namespace Kelvo::ADS::Core
