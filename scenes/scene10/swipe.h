// The diving board's swipes: the four directions, the angle of a movement in degrees, and the
// recogniser's table that turns a press and the pointer's place now into a direction.
//
// Movements are in screen pixels. Beyond 20 pixels sideways the angle decides between the
// sideways direction (flatter than 45°) and up or down; within 20 pixels sideways a movement of
// more than 20 pixels up or down fires by the same angle, which there is always steeper than
// 45°, so only up and down fire, and a nearly upright one only once it leans more than about 1°
// from the vertical (except upwards to the right). Nothing fires within 20 pixels, nor for a
// movement with no sideways part at all.
//
//   if (SwipeOf(press, pointer) == SwipeDirection::right) Right();
#pragma once

#include "engine/math/math.h"

namespace Bomsel {

enum class SwipeDirection { none = 0, left = 1, right = 2, up = 3, down = 4 };

// atan((to.y - from.y) / (to.x - from.x)) in degrees, between -90 and 90 (±90 straight up or
// down, 0 when the points are the same).
float GetAngle(engine::Vector2 from, engine::Vector2 to);

// The direction the movement from `from` to `to` fires, or none.
SwipeDirection SwipeOf(engine::Vector2 from, engine::Vector2 to);

}  // namespace Bomsel
