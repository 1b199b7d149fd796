// Where the pointer (the mouse or the first finger) points in the world, seen through the main
// camera, and which object's 2D collider lies there: the taps and drags of story scenes.
//
//   if (engine::Input::Current().GetMouseButtonDown(0))
//     if (engine::Transform* tapped = Pointer::ObjectUnder()) Open(*tapped);
#pragma once

#include <optional>

#include "engine/math/math.h"
#include "engine/objects/transform.h"

namespace Bomsel::Pointer {

// The pointer's world point in the plane; none without a main camera.
std::optional<engine::Vector2> WorldPoint();
// The object of the first 2D collider at that point (by the physics' rule), else null.
engine::Transform* ObjectUnder();

}  // namespace Bomsel::Pointer
