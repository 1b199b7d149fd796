// The mover of the promotion strip's cells: a MovableObject whose cells are always longer than
// the mask (one icon in view at a time) and which asks the strip which app a cell shows whenever
// it is made or wraps around.
//
//   auto* mover = mask->AddComponent<Kelvo::Linker::MovableIcon>();
//   mover->direction = PromoPlugin::Directions::Vertical;
//   mover->obj = cell;  mover->mask = mask->rectTransform();
#pragma once

#include <vector>

#include "engagement/promo/movable_object.h"
#include "engine/objects/object.h"

namespace PromoPlugin {

class PromoAnimatedUI;
class PromoButton;

class MovableIcon : public MovableObject {
 public:
  MovableIcon() { acceleration = 1; }

  // Lists the first PromoButton under each cell not listed yet.
  void CacheItems();

  std::vector<engine::Handle<PromoButton>> icons;
  engine::Handle<PromoAnimatedUI> promo_animator;

 protected:
  void Awake() override;
  void Start() override;
  void ItemRepositioned(int index) override;
};

}  // namespace PromoPlugin
