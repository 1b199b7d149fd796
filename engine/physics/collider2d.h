// 2D colliders: boxes in the plane that point tests, 2D rays and mouse events find
// (engine/physics/physics2d.h, engine/physics/mouse_events.h).
//
// A box collider covers `size` around `offset` in its object's local space, so it moves, turns and
// scales with its object; depth plays no part. Queries find only an enabled collider on an object
// active in the hierarchy; switching the collider off (set_enabled(false)) takes it out of every
// query at once. A box flattened to no width or no height (a scale of 0) holds no point.
//
//   auto* box = piece->AddComponent<engine::BoxCollider2D>();
//   box->size = {2, 1};
//   box->set_enabled(false);   // a placed piece can no longer be taken
#pragma once

#include <optional>

#include "engine/cloneable.h"
#include "engine/component.h"
#include "engine/math.h"
#include "engine/watched.h"

namespace engine {

class Collider2D : public Component {
 public:
  Collider2D();
  Collider2D(const Collider2D& other);
  ~Collider2D() override;

  // Whether the world point lies inside or on the edge, whether or not the collider is enabled.
  virtual bool OverlapPoint(Vector2 point) const = 0;
  // How far along `direction` (of length 1) from `origin` a ray enters, within `distance`; 0 when
  // it starts inside, none when it misses.
  virtual std::optional<float> Raycast(Vector2 origin, Vector2 direction, float distance) const = 0;
};

class BoxCollider2D : public Cloneable<BoxCollider2D, Collider2D> {
 public:
  // Watched (engine/watched.h): the pointer's collider is kept while no collider changes.
  Watched<Vector2> size = Vector2{1, 1};
  Watched<Vector2> offset;

  bool OverlapPoint(Vector2 point) const override;
  std::optional<float> Raycast(Vector2 origin, Vector2 direction, float distance) const override;
};

}  // namespace engine
