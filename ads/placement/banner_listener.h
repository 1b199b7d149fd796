// Scene components that follow the ads facade's small banner: whenever the banner is shown,
// hidden or moved, or the ads switch changes, the listener works out the banner's size in screen
// pixels and its anchor on the screen. The collider subclass fits a 2D box of its object over the
// banner's area in world space, so scene input under the banner can be told apart; a banner that
// is not shown gives a box of size 0 at its anchor.
//
//   auto* panel = go->AddComponent<BannerPannelCollider>();   // with a BoxCollider2D on `go`
//   panel->margin = 0.2f;   // extra size, as a fraction of the banner's height, on both axes
#pragma once

#include <optional>

#include "engine/camera.h"
#include "engine/math/math.h"
#include "engine/objects/component.h"
#include "engine/physics/collider2d.h"
#include "framework/ads_interop/ad_types.h"

namespace Kelvo::ADS {

class BannerListener : public engine::Component {
 public:
  // Size in screen pixels, anchor as fractions of the screen's width and height.
  virtual void BannerUpdated(engine::Vector2 /*size*/, engine::Vector2 /*anchor*/) {}
  void UpdateBannerPanel();
  static engine::Vector2 GetAnchor(AdPosition position);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnAdsEnabled(bool) { UpdateBannerPanel(); }
  void OnBannerShown(bool) { UpdateBannerPanel(); }
  void OnBannerHidden() { UpdateBannerPanel(); }
  void OnBannerRefreshed(AdPosition, std::optional<AdSize>) { UpdateBannerPanel(); }
};

class BannerPannelCollider : public BannerListener {
 public:
  void BannerUpdated(engine::Vector2 size, engine::Vector2 anchor) override;

  float margin = 0.2f;
  engine::BoxCollider2D* collider2d = nullptr;
  engine::Camera* mainCamera = nullptr;

 protected:
  void Awake() override;
};

}  // namespace Kelvo::ADS
