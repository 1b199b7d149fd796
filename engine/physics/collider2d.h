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

#include <cstdint>
#include <optional>

#include "engine/math/math.h"
#include "engine/memory/forgotten_on_copy.h"
#include "engine/memory/kept_answer.h"
#include "engine/objects/cloneable.h"
#include "engine/objects/component.h"
#include "engine/objects/watched.h"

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
  // Watched (engine/objects/watched.h): the pointer's collider is kept while no collider changes.
  Watched<Vector2> size = Vector2{1, 1};
  Watched<Vector2> offset;

  bool OverlapPoint(Vector2 point) const override;
  std::optional<float> Raycast(Vector2 origin, Vector2 direction, float distance) const override;

 private:
  // A rectangle in the world, its sides along the world's axes, that holds the box with room to
  // spare, kept while the box and its placement stay: a resting pointer asks every collider each
  // frame, and most are far from it. A point clearly outside it is outside the box; every other
  // point is left to the exact test, so the answers are the exact test's own.
  struct Bound {
    enum class State : uint8_t {
      kSeen,     // asked once at this placement: a box that moves each frame is not bounded
      kNone,     // no bound: every point takes the exact test
      kNothing,  // flattened: the box holds no point
      kBox,
    };
    State state = State::kSeen;
    Vector2 lo, hi;
    // The room to spare: `slack` plus `per_unit` for each unit the point lies from the origin.
    float slack = 0, per_unit = 0;
  };
  // What a bound is worked out from: the placement's version and the size and offset, bit for
  // bit.
  struct BoundAsked {
    uint64_t version = 0;  // never a version: nothing is kept at first
    Vector2 size, offset;
    bool operator==(const BoundAsked& o) const {
      return version == o.version && SameBits(size, o.size) && SameBits(offset, o.offset);
    }
  };
  bool Holds(Vector2 point) const;
  bool SurelyMisses(Vector2 point) const;
  void WorkOutBound(Bound& bound) const;

  mutable ForgottenOnCopy<KeptAnswer<BoundAsked, Bound>> bound_;
};

}  // namespace engine
