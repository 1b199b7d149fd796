// Internal: the running engine's colliders and 2D rigid bodies in creation order, and the trigger
// contacts that last from one fixed step to the next (engine/physics/collider.h).
//
// Colliders add themselves when made (a copy too) and leave when destroyed, so the lists follow
// creation order, which the queries' rules rely on.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/current.h"
#include "engine/math/math.h"
#include "engine/objects/object.h"
#include "engine/physics/box_geometry.h"

namespace engine {

class BoxCollider;
class Collider;
class Collider2D;
class Component;
class Rigidbody2D;

class PhysicsWorld {
 public:
  // The running engine's.
  static PhysicsWorld& Current() { return engine::Current<PhysicsWorld>::Get(); }

  void Add(Collider2D* collider) { colliders_2d_.push_back(collider); }
  void Remove(Collider2D* collider);
  void Add(BoxCollider* collider);
  void Remove(BoxCollider* collider);

  void Add(Rigidbody2D* body);
  void Remove(Rigidbody2D* body);

  const std::vector<Collider2D*>& colliders2D() const { return colliders_2d_; }
  const std::vector<BoxCollider*>& colliders() const { return colliders_; }

  // After each fixed step's FixedUpdate walk: moves the 2D rigid bodies, in creation order.
  void StepBodies(float seconds);
  // Then reports the trigger contacts that began.
  void StepTriggers();

  // The 2D gravity, in units a second squared.
  Vector2 gravity2D = {0, -9.81f};

 private:
  std::vector<Collider2D*> colliders_2d_;
  std::vector<BoxCollider*> colliders_;
  std::vector<Rigidbody2D*> bodies_2d_;
  std::vector<Rigidbody2D*> bodies_this_step_;  // StepBodies' copy of bodies_2d_

  // What a step works with, kept from step to step so that a step allocates nothing once the
  // lists have grown to the scene's colliders. They are given room for every collider as
  // colliders are made, the lists of pairs too (the contacts of a scene stay fewer than its
  // colliders), so that a step does not grow them in a frame that makes nothing.
  //
  // A collider's bounds for the sweep, a little beyond its box, turned or not: kept with the box
  // they were worked out for, so a collider that did not move costs no turn, and with the number
  // the collider gave that box (BoxCollider::WorldBoxNumber), so one that kept its box is known
  // unchanged without reading it.
  struct Bounds {
    physics::TurnedBox box;
    float lo[3] = {}, hi[3] = {};
    uint64_t box_number = 0;  // 0: no box taken yet
    bool in_step = false;     // whether it took part in the last step
    bool trigger = false;     // whether it was a trigger in the last step
    bool moved = false;       // whether its box or its being a trigger changed in this step
    bool nan = false;         // whether a bound is NaN
  };
  std::vector<Bounds> bounds_;  // with colliders_, index for index
  // Works out `bounds` for `box`.
  static void Bound(Bounds& bounds, const physics::TurnedBox& box);
  struct Placed {
    size_t index = 0;      // in colliders_, the creation order the pairs are reported in
    float lo = 0, hi = 0;  // on the sweep's axis
    float lo_across[2] = {}, hi_across[2] = {};  // on the next axis and the one after
    bool trigger = false;
  };
  using Key = std::pair<uint64_t, uint64_t>;
  struct Pair {
    size_t first, second;  // indices in colliders_, first < second
    Key key;
  };
  // The order pairs are reported in: by their colliders' creation order.
  static bool ByIndices(const Pair& a, const Pair& b);
  // Adds the pair of colliders `i` and `j` to `pairs` when they are on two objects and their
  // boxes overlap (their bounds meeting is the caller's test).
  void KeepIfOverlapping(size_t i, size_t j, std::vector<Pair>& pairs) const;
  std::vector<Placed> placed_;  // sorted by lo for the sweep
  // Whether placed_ holds, in the last step's sorted order along `sorted_axis_`, the very
  // colliders that take part in this one: then only their lo changed, and colliders move little
  // from one step to the next, so sorting it again is nearly linear. Cleared when a collider is
  // made or destroyed; a collider switched on or off is seen by its `in_step`.
  bool order_kept_ = false;
  int sorted_axis_ = 0;
  // The pairs that overlap, sorted by their indices: this step's once it is worked out, the last
  // step's until then.
  std::vector<Pair> overlapping_;
  // Whether overlapping_ holds every pair of the last step whose bounds meet on all three axes
  // and whose boxes overlap, with no NaN among the bounds: then a pair of colliders that did not
  // move overlaps as it did, and a step tries only the pairs of those that moved.
  bool exact_ = false;
  // The indices of the colliders taking part and of the triggers among them; for a step in which
  // few moved, the pairs that stay and the moved colliders' pairs.
  std::vector<size_t> in_step_, triggers_;
  // The layout changes counted when in_step_ was last listed (engine/objects/change_counts.h).
  uint64_t layout_seen_ = 0;
  std::vector<Pair> staying_, fresh_;
  // Whether trying the moved colliders' pairs alone is cheaper than the sweep; then tries them.
  bool StepMoved();
  // Reports the pairs of overlapping_ that began since the last step.
  void ReportBegun();
  // The overlapping pairs at the last step and at this one, by their colliders' ids, sorted.
  std::vector<Key> contacts_;
  std::vector<Key> contacts_now_;
  struct Began {
    Handle<Collider> trigger, other;
  };
  std::vector<Began> began_;
};

// Whether a collider takes part in queries: enabled, on an object active in the hierarchy, on a
// layer in `layer_mask`.
bool InQuery(const Component& collider, int layer_mask);

}  // namespace engine
