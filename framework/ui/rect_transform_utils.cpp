/*
 * Pivot arithmetic for rectangles: CenterPivot turns a pivot change into a matching position
 * change through MultiplyV2.
 */
#include "framework/ui/rect_transform_utils.h"

namespace Kelvo {

void RectTransformUtils::CenterPivot(engine::RectTransform& rt) {
  const engine::Vector2 shift{0.5f - rt.pivot.x, 0.5f - rt.pivot.y};
  const engine::Vector2 scale{rt.localScale.x, rt.localScale.y};
  // A pivot of (0, 0) with a size offset of (200, 100) and scale 1 gives a shift of (100, 50).
  const engine::Vector2 moved = MultiplyV2({shift, rt.sizeDelta, scale});
  rt.pivot = {0.5f, 0.5f};
  rt.anchoredPosition = rt.anchoredPosition + moved;
}

engine::Vector2 RectTransformUtils::MultiplyV2(const std::vector<engine::Vector2>& items) {
  engine::Vector2 product{1, 1};
  for (const engine::Vector2& item : items)
    product = {product.x * item.x, product.y * item.y};
  return product;
}

}  // namespace Kelvo
