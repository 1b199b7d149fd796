// The ride's taps: when the primary pointer (the mouse's button, or else the first finger) went
// down this frame, the ray from the main camera through it and the first 3D collider it meets
// within 500 units.
//
//   if (RideTap tap = TapThisFrame(); tap.hit) Act(tap.hit.collider->gameObject());
#pragma once

#include "engine/math/ray.h"
#include "engine/physics/physics.h"

namespace Bomsel {

inline constexpr float kTapDistance = 500;

struct RideTap {
  bool down = false;  // the pointer went down this frame (and a main camera exists)
  engine::Ray ray;
  engine::RaycastHit hit;
};

RideTap TapThisFrame();

}  // namespace Bomsel
