/*
 * Keeps `icons` in step with `items_to_move`, index for index, and tells the strip which button
 * was placed. Awake has to find the strip before Start, because the base Start already reports
 * each cell it makes.
 */
#include "engagement/promo/movable_icon.h"

#include "engagement/promo/promo_button.h"
#include "engagement/promo/promo_ui.h"
#include "engine/log.h"
#include "engine/objects/game_object.h"

namespace PromoPlugin {

void MovableIcon::Awake() {
  for (engine::Transform* t = transform().parent(); t; t = t->parent()) {
    if (auto* strip = t->gameObject().GetComponent<PromoAnimatedUI>()) {
      promo_animator = strip;
      break;
    }
  }
}

void MovableIcon::Start() {
  // Longer than the mask by its own breadth, so one icon is in view at a time.
  if (obj && mask) {
    const engine::Vector2 cell = obj->size(), area = mask->size();
    // With a mask 100 high and a cell 80 by 80, the cell grows to 180. This precedes the base
    // Start, which takes its step and the copies' size from the cell.
    if (direction == Directions::Vertical && cell.y < area.y + cell.x)
      obj->sizeDelta.y += area.y + cell.x - cell.y;
    if (direction == Directions::Horizontal && cell.x < area.x + cell.y)
      obj->sizeDelta.x += area.x + cell.y - cell.x;
  }
  MovableObject::Start();
  CacheItems();
}

void MovableIcon::CacheItems() {
  for (size_t i = icons.size(); i < items_to_move.size(); ++i) {
    const engine::RectTransform* cell = items_to_move[i].get();
    // A cell without a button still gets a null entry, which keeps the indexes aligned.
    icons.emplace_back(cell ? cell->gameObject().GetComponentInChildren<PromoButton>(true)
                            : nullptr);
  }
}

void MovableIcon::ItemRepositioned(int index) {
  // The base Start reports cells while still adding them, so the newest must be listed before
  // `index` is used.
  CacheItems();
  if (!promo_animator) {
    engine::Log::Error("PromoAnimatedUI not found on scene");
    return;
  }
  promo_animator->OnItemRepositioned(icons[static_cast<size_t>(index)].get(),
                                     static_cast<int>(icons.size()));
}

}  // namespace PromoPlugin
