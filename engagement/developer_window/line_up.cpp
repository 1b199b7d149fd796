/*
 * Divides the group by anchors: the n children that have a rectangle take bands from i/n to
 * (i+1)/n, and padding and spacing are cut from each band through sizeDelta and anchoredPosition.
 * As the bands are fractions, the row follows a later change of the group's size, but a child
 * added afterwards needs another call.
 */
#include "engagement/developer_window/line_up.h"

#include <vector>

#include "engine/objects/game_object.h"
#include "engine/ui/layout_group.h"

namespace Kelvo {

void LineUp(engine::RectTransform& group, Axis axis) {
  const auto* layout = group.gameObject().GetComponent<engine::LayoutGroup>();
  const engine::RectOffset padding = layout ? layout->padding : engine::RectOffset{};
  const float spacing = layout ? layout->spacing : 0;
  std::vector<engine::RectTransform*> children;
  for (engine::Transform* child : group.children()) {
    // A child without a rectangle takes no share and leaves no gap.
    if (engine::RectTransform* rect = child->gameObject().rectTransform())
      children.push_back(rect);
  }
  const float n = static_cast<float>(children.size());
  for (size_t i = 0; i < children.size(); ++i) {
    engine::RectTransform& rect = *children[i];
    const float from = static_cast<float>(i) / n;
    const float to = static_cast<float>(i + 1) / n;
    rect.pivot = {0.5f, 0.5f};
    if (axis == Axis::Horizontal) {
      rect.anchorMin = {from, 0};
      rect.anchorMax = {to, 1};
      // The padding comes off the ends of the row and off its top and bottom.
      const float left = i == 0 ? static_cast<float>(padding.left) : spacing / 2;
      // Outer and inner margins can differ, and so can the children: in a 300 wide group of three
      // with side padding 10 and spacing 6 they come out 87, 94 and 87 wide.
      const float right =
          i + 1 == children.size() ? static_cast<float>(padding.right) : spacing / 2;
      rect.sizeDelta = {-(left + right), -static_cast<float>(padding.top + padding.bottom)};
      rect.anchoredPosition = {(left - right) / 2,
                               static_cast<float>(padding.bottom - padding.top) / 2};
    } else {
      // Columns run downwards: the first child at the top.
      rect.anchorMin = {0, 1 - to};
      rect.anchorMax = {1, 1 - from};
      const float top = i == 0 ? static_cast<float>(padding.top) : spacing / 2;
      const float bottom =
          i + 1 == children.size() ? static_cast<float>(padding.bottom) : spacing / 2;
      rect.sizeDelta = {-static_cast<float>(padding.left + padding.right), -(top + bottom)};
      // y grows upwards, so the sign is reversed: top 10 and bottom 3 move the child 3.5 down.
      rect.anchoredPosition = {static_cast<float>(padding.left - padding.right) / 2,
                               (bottom - top) / 2};
    }
  }
}

}  // namespace Kelvo
