/*
 * Turns the facade's current banner size and position into a screen anchor and, in the collider,
 * into a box in world space. The subscribed events lead to UpdateBannerPanel, which takes nothing
 * from the event's arguments: it reads size and position afresh from ManagerGoogle and hands both
 * to the virtual BannerUpdated. Awake must have found the collider and a camera before an update
 * can fit the box.
 */
#include "ads/placement/banner_listener.h"

#include "ads/interop/manager_google.h"
#include "engine/device.h"
#include "engine/objects/game_object.h"
#include "engine/objects/transform.h"
#include "framework/ads_interop/ads_interop.h"

namespace Kelvo::ADS {

engine::Vector2 BannerListener::GetAnchor(AdPosition position) {
  switch (position) {
    case AdPosition::Top_Centered:
      return {0.5f, 1};
    case AdPosition::Top_Left:
      return {0, 1};
    case AdPosition::Top_Right:
      return {1, 1};
    case AdPosition::Bottom_Centered:
      return {0.5f, 0};
    case AdPosition::Bottom_Left:
      return {0, 0};
    case AdPosition::Bottom_Right:
      return {1, 0};
    case AdPosition::Middle_Centered:
      return {0.5f, 0.5f};
    case AdPosition::Middle_Left:
      return {0, 0.5f};
    case AdPosition::Middle_Right:
      return {1, 0.5f};
    case AdPosition::Undefined:
      break;
  }
  return {0, 0};
}

void BannerListener::UpdateBannerPanel() {
  BannerUpdated(ManagerGoogle::GetBannerSizeInPX(), GetAnchor(ManagerGoogle::GetAdPos()));
}

void BannerListener::OnEnable() {
  // Updates once before subscribing, since banner changes raised while the component was disabled
  // did not reach it.
  UpdateBannerPanel();
  AdsInterop::OnAdsEnabled += engine::Callback<void(bool)>(this, &BannerListener::OnAdsEnabled);
  AdsInterop::OnHideBannerAd += engine::Callback<void()>(this, &BannerListener::OnBannerHidden);
  AdsInterop::OnShowBannerAd += engine::Callback<void(bool)>(this, &BannerListener::OnBannerShown);
  AdsInterop::OnRefreshBannerAd +=
      engine::Callback<AdsInterop::RefreshSignature>(this, &BannerListener::OnBannerRefreshed);
}

// Each removal must name the same object and method as its counterpart in OnEnable, or the event
// would go on calling a disabled component.
void BannerListener::OnDisable() {
  AdsInterop::OnAdsEnabled -= engine::Callback<void(bool)>(this, &BannerListener::OnAdsEnabled);
  AdsInterop::OnHideBannerAd -= engine::Callback<void()>(this, &BannerListener::OnBannerHidden);
  AdsInterop::OnShowBannerAd -= engine::Callback<void(bool)>(this, &BannerListener::OnBannerShown);
  AdsInterop::OnRefreshBannerAd -=
      engine::Callback<AdsInterop::RefreshSignature>(this, &BannerListener::OnBannerRefreshed);
}

void BannerPannelCollider::Awake() {
  collider2d = gameObject().GetComponent<engine::BoxCollider2D>();
  mainCamera = engine::Camera::main();
  if (!mainCamera) {
    const std::vector<engine::Camera*> cameras = engine::Camera::allCameras();
    if (!cameras.empty())
      mainCamera = cameras.front();
  }
}

void BannerPannelCollider::BannerUpdated(engine::Vector2 size, engine::Vector2 anchor) {
  if (!collider2d)
    return;
  engine::Vector2 world_size;
  engine::Vector2 world_position;
  if (mainCamera) {
    const engine::Vector3 origin = mainCamera->ScreenToWorldPoint({0, 0, 0});
    const engine::Vector3 corner = mainCamera->ScreenToWorldPoint({size.x, size.y, 0});
    world_size = {corner.x - origin.x, corner.y - origin.y};
    const engine::Vector3 at = mainCamera->ScreenToWorldPoint(
        {anchor.x * engine::Screen::width(), anchor.y * engine::Screen::height(), 0});
    world_position = {at.x, at.y};
  }
  const float extra = world_size.y * margin;
  collider2d->size = {world_size.x + extra, world_size.y + extra};
  // Shifts the box half a banner inward from the screen edge: the factor is 1 at anchor 0, 0 at
  // 0.5 and -1 at 1. With a world size of 3 by 0.5 at anchor {0.5, 0} the offset is {0, 0.25}, and
  // a margin of 0.2 makes the box 3.1 by 0.6.
  collider2d->offset = {world_size.x / 2 * (1 - 2 * anchor.x),
                        world_size.y / 2 * (1 - 2 * anchor.y)};
  transform().set_position({world_position.x, world_position.y, 0});
}

}  // namespace Kelvo::ADS
