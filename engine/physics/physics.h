// 3D queries: the first box collider a ray meets, such as a ray from a camera through the
// pointer.
//
// Only enabled colliders on active objects, on a layer of the mask, are met; triggers are met
// too. The hit is the nearest; on a tie, the collider made last. A ray starting inside a box meets
// it at distance 0.
//
//   Ray ray = Camera::main()->ScreenPointToRay({pointer.x, pointer.y, 0});
//   if (RaycastHit hit = Physics::Raycast(ray, 500)) {
//     if (hit.collider->gameObject().tag == "buttonMenu") EndDrive();
//   }
#pragma once

#include <limits>

#include "engine/math/math.h"
#include "engine/math/ray.h"
#include "engine/objects/object.h"
#include "engine/physics/collider.h"

namespace engine {

class Transform;

struct RaycastHit {
  // Empty when nothing was hit, and once the collider is destroyed.
  Handle<Collider> collider;
  Vector3 point;
  // From the ray's origin, in world units.
  float distance = 0;

  explicit operator bool() const { return static_cast<bool>(collider); }
  // The hit collider's transform, or null.
  Transform* transform() const;
};

struct Physics {
  static constexpr int kAllLayers = -1;

  // The first collider met along `ray` within `max_distance`.
  static RaycastHit Raycast(const Ray& ray,
                            float max_distance = std::numeric_limits<float>::infinity(),
                            int layer_mask = kAllLayers);
};

}  // namespace engine
