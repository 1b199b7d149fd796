// Settings that line a rectangle's children up in a row or a column.
//
//   auto* row = go->AddComponent<HorizontalLayoutGroup>();
//   row->spacing = 7;
//   row->padding = {3, 3, 3, 3};
#pragma once

#include "engine/objects/cloneable.h"
#include "engine/objects/component.h"
#include "engine/ui/graphic.h"

namespace engine {

// Distances from the four edges of a rectangle, in its units.
struct RectOffset {
  int left = 0, right = 0, top = 0, bottom = 0;
  friend bool operator==(RectOffset, RectOffset) = default;
};

class LayoutGroup : public Component {
 public:
  RectOffset padding;
  // The gap between neighbouring children.
  float spacing = 0;
  // Where the children sit when they do not fill the rectangle.
  TextAnchor childAlignment = TextAnchor::UpperLeft;
};

class HorizontalLayoutGroup : public Cloneable<HorizontalLayoutGroup, LayoutGroup> {};
class VerticalLayoutGroup : public Cloneable<VerticalLayoutGroup, LayoutGroup> {};

}  // namespace engine
