// Internal: the geometry the colliders share: where a ray enters an axis-aligned box, and whether
// two boxes turned about z overlap.
#pragma once

#include <optional>

#include "engine/math/math.h"

namespace engine::physics {

// How far along `direction` from `origin` the ray enters the box [lo, hi] on its first `axes`
// axes (2 for the plane, 3 for space), within [0, max_distance]; 0 when it starts inside or on
// the box, none when it misses. `direction` need not have length 1: the answer is in its units.
std::optional<float> EnterBox(Vector3 origin, Vector3 direction, Vector3 lo, Vector3 hi,
                              float max_distance, int axes);

// A box in space: a centre, half its size along each of its axes, turned by `degrees` about z.
struct TurnedBox {
  Vector3 center;
  Vector3 half;
  float degrees = 0;
};

// Whether two boxes share a point (touching counts).
bool Overlap(const TurnedBox& a, const TurnedBox& b);

}  // namespace engine::physics
