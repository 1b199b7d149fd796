// A viewport that shows part of a larger content rectangle, scrolled along either axis.
//
//   ScrollRect* scroll = view->AddComponent<ScrollRect>();
//   scroll->horizontal = false;
//   scroll->content = content_rect;
#pragma once

#include "engine/math/math.h"
#include "engine/objects/cloneable.h"
#include "engine/objects/component.h"
#include "engine/objects/object.h"
#include "engine/objects/transform.h"

namespace engine {

class ScrollRect : public Cloneable<ScrollRect> {
 public:
  // What moves, and the window it moves behind.
  Handle<RectTransform> content;
  Handle<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;
  // The scroll position from 0 to 1 on each axis; (0, 1) is the top-left corner, where a new
  // view starts.
  Vector2 normalizedPosition = {0, 1};

 protected:
  void RemapReferences(const CloneMap& map) override {
    map.Remap(content);
    map.Remap(viewport);
  }
};

}  // namespace engine
