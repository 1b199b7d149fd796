// The promotion strip: the maker's other apps as icon cells, each opening its store page, shown
// beneath every other overlay view while it has apps.
//
// PromoUI takes the apps the promotion module has ready when it is enabled and each app the
// module announces later, and keeps a display order in which heavier apps stand more often
// (apps, then 1 to ceil(duplicates_portion x apps) extra entries each, shuffled). The first apps
// show its children and register it as a static external link (framework/ui/
// external_links_manager.h), which hides and shows it as other views cover it. PromoAnimatedUI
// scrolls its cells by itself through the movers below it (movable_object.h, movable_icon.h),
// reacts to vertical swipes with inertia, and binds each cell that wraps around to the next app
// of the order. The strip lives only in the editor and on phones: elsewhere it switches its own
// object off.
//
//   auto* strip = box->AddComponent<Kelvo::Linker::PromoAnimatedUI>();
//   strip->scroller = box->rectTransform();
#pragma once

#include <string>
#include <vector>

#include "engagement/promo/movable_object.h"
#include "engagement/promo/promo_data.h"
#include "engine/callback.h"
#include "engine/objects/component.h"
#include "engine/time/routine.h"
#include "engine/ui/pointer_events.h"
#include "framework/ui/external_links_manager.h"

namespace PromoPlugin {

class PromoButton;

class PromoUI : public engine::Component, public Kelvo::IExternalLinkView {
 public:
  bool IsStatic() const override { return true; }
  // Shows or hides every direct child of the strip.
  void Show(bool visible) override;

  virtual void OnPackageReceived(const PackageData& data);
  virtual void RefreshUI();
  virtual void CreateLink();
  virtual void DestroyLink();

  // Starts over from the apps the module has ready now.
  void Init();
  void TryReorderItems(const PackageData& data);
  void TryReorderItems(const std::vector<PackageData>& batch);
  void ProcessItemsQueue();
  engine::Routine ReorderItems(std::vector<PackageData> batch,
                               engine::Callback<void()> on_complete);
  void StoreItems(std::vector<PackageData> new_items, std::vector<int> new_order);
  bool PackageExists(const PackageData& data) const;
  // The app at `position` of the order.
  const PackageData& GetItem(int position) const;
  void Subscribe();
  void Unsubscribe();
  void PrintItemsOrder() const;
  void PrintPromoSet(const std::vector<PackageData>& set) const;

  int max_buttons_to_show = 10;
  float duplicates_portion = 0.25f;
  std::vector<PackageData> items;
  std::vector<int> items_order;
  bool is_active = false;
  std::vector<PackageData> items_queue;
  bool reorder_busy = false;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  static bool Runs();
};

class PromoAnimatedUI : public PromoUI,
                        public engine::IPointerDownHandler,
                        public engine::IDragHandler,
                        public engine::IPointerUpHandler {
 public:
  void OnPackageReceived(const PackageData& data) override;
  void RefreshUI() override;

  // A cell wrapped around (or was made): binds it to the next app in the direction of travel.
  void OnItemRepositioned(PromoButton* cell, int total);
  // `position` wrapped into the order (from its end when negative).
  int FixIndex(int position) const;
  void UpdateSpeed();
  void ProcessSwipe(engine::Vector2 point);

  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;

  float scroll_inertia = 0.3f;
  float swipe_threshold = 20;
  float max_swipe_forse = 10;
  float scroll_acceleration = 15;
  float scroll_speed = 25;
  engine::Vector2 touch_pos;
  bool focus = false;
  float my_time_scale = 1;
  bool use_swipe = true;
  engine::Handle<engine::RectTransform> scroller;
  std::vector<IMovable*> movable_objects;
  int head = 0;
  int tail = -1;
  float saved_speed = 0;

 protected:
  void Awake() override;
  void Update() override;

 private:
  // `screen` in the scroller's own coordinates (from its pivot).
  engine::Vector2 LocalPoint(engine::Vector2 screen) const;
  void FollowTouchPosition(engine::Vector2 point);
};

}  // namespace PromoPlugin
