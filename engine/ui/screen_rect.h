// Where a user-interface element lies on the screen, in pixels from the lower-left corner.
//
// A root canvas drawn in screen space covers the whole screen (Screen::width() by
// Screen::height()); every other element is placed inside its parent's rectangle by its anchors,
// pivot, size offset and anchored position. Rotation and scale are not applied: taps meet the
// layout rectangles. An element without a rectangle parent measures against the screen.
//
//   Rect r = ScreenRectOf(*button->gameObject().rectTransform());
//   input.Tap(CenterOf(r));
#pragma once

#include "engine/math/math.h"
#include "engine/objects/transform.h"

namespace engine {

Rect ScreenRectOf(const RectTransform& rect);
// The same for an element that is not a root canvas, given its parent's rectangle (the screen
// when the parent has none): for walks down a tree, which so need not climb back up for each.
Rect PlaceIn(const RectTransform& rect, const Rect& parent);

// Whether a Canvas sits on an ancestor of `transform` (which makes its own canvas a nested one).
bool HasCanvasAbove(const Transform& transform);

inline Vector2 CenterOf(Rect r) {
  return {r.x + r.width / 2, r.y + r.height / 2};
}

// Edges included, so a tap on a shared edge meets both neighbours.
inline bool Contains(Rect r, Vector2 point) {
  return point.x >= r.x && point.x <= r.x + r.width && point.y >= r.y && point.y <= r.y + r.height;
}

}  // namespace engine
