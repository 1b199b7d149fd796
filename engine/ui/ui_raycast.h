// Which user-interface element a tap at a screen point meets: the topmost raycast target.
//
// Canvases are tried from the highest sorting order down (on a tie the one made later first);
// a canvas takes taps only while it and a GraphicRaycaster on its object are active and enabled,
// and world-space canvases take none. Inside a canvas later siblings draw over earlier ones and
// children over their parent, so the last hit in hierarchy order wins. A hit needs a Graphic
// with raycastTarget on an active object, enabled, whose rectangle holds the point; a
// CanvasGroup with blocksRaycasts false lets taps through its whole branch, and a Mask keeps its
// branch from being hit outside its own rectangle. A nested canvas with overrideSorting is tried
// as a canvas of its own; other nested canvases are part of their parent's.
//
//   if (GameObject* hit = RaycastUI({960, 540})) Log::Info("tapped " + hit->name());
#pragma once

#include "engine/math/math.h"
#include "engine/objects/game_object.h"

namespace engine {

// The object of the topmost graphic hit at `screen_point` (pixels from the lower-left corner),
// or null.
GameObject* RaycastUI(Vector2 screen_point);

}  // namespace engine
