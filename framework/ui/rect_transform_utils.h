// Helpers for user-interface rectangles.
//
//   Kelvo::RectTransformUtils::CenterPivot(*panel->gameObject().rectTransform());
//   engine::Vector2 scale = Kelvo::RectTransformUtils::MultiplyV2({parent_scale, own_scale});
#pragma once

#include <vector>

#include "engine/math/math.h"
#include "engine/objects/transform.h"

namespace Kelvo {

class RectTransformUtils {
 public:
  // Moves the pivot to the middle and shifts the anchored position to match, so the element
  // stays where it is drawn (its size offset and local scale taken into account).
  static void CenterPivot(engine::RectTransform& rt);
  // The componentwise product of the items, (1, 1) for none.
  static engine::Vector2 MultiplyV2(const std::vector<engine::Vector2>& items);
};

}  // namespace Kelvo
