// The story's objects live in the plane: motion measures distances in x and y alone and puts
// what it moves at depth 0.
//
//   if (PlaneDistance(piece.position(), home) < 0.05f) Arrived();
//   PlaceInPlane(piece, engine::Lerp(piece.position(), home, 5 * dt));
#pragma once

#include "engine/math.h"
#include "engine/transform.h"

namespace Bomsel {

// The distance between two points, their depths ignored.
inline float PlaneDistance(engine::Vector3 a, engine::Vector3 b) {
  return engine::Vector2{a.x - b.x, a.y - b.y}.magnitude();
}

// Sets the world position in the plane: depth 0.
inline void PlaceInPlane(engine::Transform& moved, engine::Vector3 position) {
  moved.set_position({position.x, position.y, 0});
}

}  // namespace Bomsel
