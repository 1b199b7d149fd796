/*
 * Finds layout rectangles by climbing the parents: ScreenRectOf recurses until it meets a root
 * screen-space canvas or runs out of rectangle parents, then PlaceIn resolves each level on the
 * way back, one axis at a time. Nothing is kept between calls, so each call repeats the climb.
 */
#include "engine/ui/screen_rect.h"

#include "engine/device.h"
#include "engine/objects/component_type.h"
#include "engine/objects/game_object.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

// The left (or lower) edge and the length of one axis of an element inside its parent's span.
struct Span {
  float start, length;
};

Span Place(Span parent, float anchor_min, float anchor_max, float pivot, float anchored,
           float size_delta) {
  const float lo = parent.start + parent.length * anchor_min;
  const float hi = parent.start + parent.length * anchor_max;
  // The anchors give a base length that size_delta adds to: in a parent from 0 to 100, anchors
  // 0.25 and 0.75 with size_delta 10 give lo 25, hi 75 and length 60.
  const float length = hi - lo + size_delta;
  const float pivot_at = lo + (hi - lo) * pivot + anchored;
  // Continuing with pivot 0.5 and anchored 5, pivot_at is 55 and the start is 55 - 30 = 25.
  return {pivot_at - length * pivot, length};
}

}  // namespace

bool HasCanvasAbove(const Transform& transform) {
  for (const Transform* t = transform.parent(); t; t = t->parent()) {
    if (t->gameObject().GetComponent<Canvas>())
      return true;
  }
  return false;
}

Rect ScreenRectOf(const RectTransform& rect) {
  const Rect screen{0, 0, static_cast<float>(Screen::width()),
                    static_cast<float>(Screen::height())};
  const Canvas* canvas = rect.gameObject().GetComponent<Canvas>();
  if (canvas && canvas->renderMode != RenderMode::WorldSpace && !HasCanvasAbove(rect))
    return screen;
  const auto* parent = ComponentAs<RectTransform>(rect.parent());
  return PlaceIn(rect, parent ? ScreenRectOf(*parent) : screen);
}

Rect PlaceIn(const RectTransform& rect, const Rect& outer) {
  const Span x = Place({outer.x, outer.width}, rect.anchorMin.x, rect.anchorMax.x, rect.pivot.x,
                       rect.anchoredPosition.x, rect.sizeDelta.x);
  const Span y = Place({outer.y, outer.height}, rect.anchorMin.y, rect.anchorMax.y, rect.pivot.y,
                       rect.anchoredPosition.y, rect.sizeDelta.y);
  return {x.start, y.start, x.length, y.length};
}

}  // namespace engine
