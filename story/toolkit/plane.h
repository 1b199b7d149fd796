// The story's objects live in the plane: motion measures distances in x and y alone and puts
// what it moves at depth 0.
//
//   if (PlaneDistance(piece.position(), home) < 0.05f) Arrived();
//   PlaceInPlane(piece, engine::Lerp(piece.position(), home, 5 * dt));
//   while (!DriveTowards(car, way_point->position(), 4 * dt)) co_yield nullptr;
#pragma once

#include "engine/math/math.h"
#include "engine/objects/transform.h"

namespace Bomsel {

// The distance between two points, their depths ignored.
inline float PlaneDistance(engine::Vector3 a, engine::Vector3 b) {
  return engine::Vector2{a.x - b.x, a.y - b.y}.magnitude();
}

// Sets the world position in the plane: depth 0.
inline void PlaceInPlane(engine::Transform& moved, engine::Vector3 position) {
  moved.set_position({position.x, position.y, 0});
}

// Within this distance a vehicle driving to a point has arrived, so a script waiting for the
// arrival ends even when float steps never land exactly.
inline constexpr float kArrivedWithin = 1e-4f;

// One step of a straight drive in the plane towards `target`, at most `step` long (landing on it
// when closer); whether the vehicle has arrived.
inline bool DriveTowards(engine::Transform& vehicle, engine::Vector3 target, float step) {
  const engine::Vector3 at = vehicle.position();
  PlaceInPlane(vehicle, engine::MoveTowards({at.x, at.y, 0}, {target.x, target.y, 0}, step));
  return PlaneDistance(vehicle.position(), target) < kArrivedWithin;
}

}  // namespace Bomsel
