// Banner lifecycles: for one banner kind, whether the banner belongs on the current scene, where
// and how large it is. The fade-out of a scene switch hides it; the fade-in of the next scene
// places and shows it again. Showing goes through the ordered-views manager, so a banner gives
// way to any overlay view above its order; the banner calls themselves go to the ads facade.
//
// The first lifecycle of each kind made by MakeBannerLifecycle registers itself in the ads
// wrapper (which holds it as the framework's IBannerLifecycle) and as a fade receiver; a later
// one of the same kind is neither.
//
//   auto small = MakeBannerLifecycle<SmallBannerAdLifecycle>();
//   small->OverrideSettings(true, AdPosition::Top_Centered, std::nullopt);  // next fade-in only
//   small->RefreshForCurrentScene();
#pragma once

#include <climits>
#include <memory>
#include <optional>
#include <string>

#include "framework/ads_interop/ad_types.h"
#include "framework/ads_interop/ads_wrapper.h"
#include "framework/scene_management/fade_callback_receiver.h"
#include "framework/ui/ordered_views_manager.h"

namespace Kelvo::ADS::Core {

class BaseBannerLifecycle : public IBannerLifecycle,
                            public IOrderedView,
                            public IFadeCallbackReceiver {
 public:
  ~BaseBannerLifecycle() override;

  // Fade receiver.
  void OnScreenBeganToGetDark() override { Hide(); }
  void OnScreenBecameFullyVisible() override { RefreshForCurrentScene(); }
  // Ordered view: shows or hides the banner while the lifecycle wants it shown.
  void OnVisibilityChanged(bool visible) override;
  // Lifecycles of the same concrete class are equal.
  bool Equals(const IOrderedView& other) const override;

  bool Refresh(AdPosition position, std::optional<AdSize> size) override;
  virtual bool IsVisibleOnScene(const std::string& scene_name) = 0;
  virtual int GetVisibleOrder() { return INT_MIN; }
  virtual AdPosition GetPositionOnScene(const std::string& /*scene_name*/) {
    return AdPosition::Bottom_Centered;
  }
  virtual AdSize GetSizeOnScene(const std::string& scene_name) = 0;

  // The one-shot overrides for the next per-scene refresh.
  void OverrideSettings(std::optional<bool> visible, AdPosition position,
                        std::optional<AdSize> size) override;
  // The scene's rule with the overrides, then the overrides cleared. Only in the editor or on a
  // phone does the banner move.
  void RefreshForCurrentScene();
  // Registers for display when ads are on.
  void Show() override;
  // Unregisters and hides (whether or not the banner was visible).
  void Hide() override;

  bool IsVisible() const override { return visible_now; }
  bool IsVisible(const std::string& scene_name);
  AdPosition GetPosition() const override { return position; }
  AdSize GetSize() const override { return size; }
  AdPosition GetPosition(const std::string& scene_name);
  AdSize GetSize(const std::string& scene_name);

  int allow_next_show = 0;  // +1 show, -1 hide, 0 none
  AdPosition next_show_pos = AdPosition::Undefined;
  std::optional<AdSize> next_show_size;
  bool visible_now = false;
  bool should_visible = false;
  AdPosition position = AdPosition::Bottom_Centered;
  AdSize size = AdSize::Standard_banner_320x50;

 protected:
  friend void PlaceNewLifecycle(const std::shared_ptr<BaseBannerLifecycle>& lifecycle);
  virtual void InternalShow() = 0;
  virtual void InternalHide() = 0;
  // Takes the wrapper's slot of its kind when free; answers whether it did.
  virtual bool RegisterInWrapper(const std::shared_ptr<BaseBannerLifecycle>& self) = 0;
};

// The standard banner.
class SmallBannerAdLifecycle : public BaseBannerLifecycle {
 public:
  bool Refresh(AdPosition position, std::optional<AdSize> size) override;
  bool IsVisibleOnScene(const std::string&) override { return true; }
  AdSize GetSizeOnScene(const std::string&) override { return AdSize::Standard_banner_320x50; }

 protected:
  void InternalShow() override;
  void InternalHide() override;
  bool RegisterInWrapper(const std::shared_ptr<BaseBannerLifecycle>& self) override;
};

// The native banner; with single-ad mode on it lies one order above the small banner.
class NativeBannerAdLifecycle : public BaseBannerLifecycle {
 public:
  bool Refresh(AdPosition position, std::optional<AdSize> size) override;
  bool IsVisibleOnScene(const std::string&) override { return false; }
  AdSize GetSizeOnScene(const std::string&) override {
    return AdSize::Native_banner_minimal_320x80;
  }
  int GetVisibleOrder() override;

 protected:
  void InternalShow() override;
  void InternalHide() override;
  bool RegisterInWrapper(const std::shared_ptr<BaseBannerLifecycle>& self) override;
};

// Takes the kind's position and size for the empty scene name and registers the lifecycle when
// it is the first of its kind.
void PlaceNewLifecycle(const std::shared_ptr<BaseBannerLifecycle>& lifecycle);

template <class T>
std::shared_ptr<T> MakeBannerLifecycle() {
  auto lifecycle = std::make_shared<T>();
  PlaceNewLifecycle(lifecycle);
  return lifecycle;
}

}  // namespace Kelvo::ADS::Core
