// 2D queries: which box colliders lie at a world point or along a ray in the plane.
//
// A point lies in a collider when it is inside or on its edge; only enabled colliders on active
// objects, on a layer of the mask, are found. Where several colliders hold the point, the one
// made last is found first: a child made after its parent, or a copy made during play, is found
// before what lies beneath it. (Queries do not read the sorting of sprites.) A ray finds the
// nearest collider it enters, by the same rule on a tie; a ray with zero direction is a point
// test at its origin.
//
//   Vector3 world = Camera::main()->ScreenToWorldPoint({tap.x, tap.y, 0});
//   if (Collider2D* hit = Physics2D::OverlapPoint({world.x, world.y})) Take(hit->gameObject());
//   RaycastHit2D hit = Physics2D::Raycast({world.x, world.y}, {0, 0}, 20, touch_layers);
#pragma once

#include <limits>
#include <vector>

#include "engine/math/math.h"
#include "engine/objects/object.h"
#include "engine/physics/collider2d.h"

namespace engine {

class Transform;

struct RaycastHit2D {
  // Empty when nothing was hit, and once the collider is destroyed.
  Handle<Collider2D> collider;
  Vector2 point;
  // From the ray's origin, in world units.
  float distance = 0;

  explicit operator bool() const { return static_cast<bool>(collider); }
  // The hit collider's transform, or null.
  Transform* transform() const;
};

struct Physics2D {
  static constexpr int kAllLayers = -1;

  // The first collider holding `point`, or null.
  static Collider2D* OverlapPoint(Vector2 point, int layer_mask = kAllLayers);
  // Every collider holding `point`, first found first.
  static std::vector<Collider2D*> OverlapPointAll(Vector2 point, int layer_mask = kAllLayers);
  // The first collider met along `direction` from `origin` within `distance`.
  // The gravity that dynamic 2D rigid bodies fall under (engine/physics/rigidbody2d.h).
  static Vector2 gravity();
  static void set_gravity(Vector2 gravity);

  static RaycastHit2D Raycast(Vector2 origin, Vector2 direction,
                              float distance = std::numeric_limits<float>::infinity(),
                              int layer_mask = kAllLayers);
};

}  // namespace engine
