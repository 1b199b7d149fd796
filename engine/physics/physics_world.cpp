#include "engine/physics/physics_world.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <numbers>

#include "engine/memory/keep_room.h"
#include "engine/objects/change_counts.h"
#include "engine/objects/game_object.h"
#include "engine/objects/handlers.h"
#include "engine/physics/box_geometry.h"
#include "engine/physics/collider.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"

namespace engine {
namespace {

void Enter(const Handle<Collider>& into, const Handle<Collider>& entering) {
  Collider* target = into.get();
  Collider* other = entering.get();
  if (!target || !other || !InQuery(*target, -1) || !InQuery(*other, -1))
    return;
  SendToHandlers<ITriggerHandler>(
      &target->gameObject(), [&](ITriggerHandler& handler) { handler.OnTriggerEnter(*other); });
}

bool SameBits(const physics::TurnedBox& a, const physics::TurnedBox& b) {
  return engine::SameBits(a.center, b.center) && engine::SameBits(a.half, b.half) &&
         engine::SameBits(a.degrees, b.degrees);
}

// Sorts by insertion, linear for a list nearly in order; a list far from it is handed to
// std::sort partway, so a step in which everything moved costs no more than a sort. Either way
// the list ends sorted.
template <class T, class Before>
void SortNearlySorted(std::vector<T>& items, Before before) {
  size_t moves = 0;
  const size_t most_moves = 4 * items.size() + 16;
  for (size_t i = 1; i < items.size(); ++i) {
    if (!before(items[i], items[i - 1]))
      continue;
    const T moving = items[i];
    size_t j = i;
    do {
      items[j] = items[j - 1];
      --j;
      ++moves;
    } while (j > 0 && before(moving, items[j - 1]));
    items[j] = moving;
    if (moves > most_moves) {
      std::sort(items.begin(), items.end(), before);
      return;
    }
  }
}

}  // namespace

// The bounds of a box on x, y and z: its reach along each, turned, and a little slack.
void PhysicsWorld::Bound(Bounds& bounds, const physics::TurnedBox& box) {
  const float r = box.degrees * std::numbers::pi_v<float> / 180.0f;
  const float c = std::abs(std::cos(r)), s = std::abs(std::sin(r));
  const float reach_x = c * box.half.x + s * box.half.y;
  const float reach_y = s * box.half.x + c * box.half.y;
  auto slack = [](float middle, float reach) { return (std::abs(middle) + reach) * 1e-3f + 1e-6f; };
  const float wide_x = reach_x + slack(box.center.x, reach_x);
  const float wide_y = reach_y + slack(box.center.y, reach_y);
  const float wide_z = box.half.z + slack(box.center.z, box.half.z);
  bounds.box = box;
  bounds.lo[0] = box.center.x - wide_x;
  bounds.lo[1] = box.center.y - wide_y;
  bounds.lo[2] = box.center.z - wide_z;
  bounds.hi[0] = box.center.x + wide_x;
  bounds.hi[1] = box.center.y + wide_y;
  bounds.hi[2] = box.center.z + wide_z;
  bounds.nan = false;
  for (int axis = 0; axis < 3; ++axis)
    bounds.nan |= std::isnan(bounds.lo[axis]) || std::isnan(bounds.hi[axis]);
}

bool PhysicsWorld::ByIndices(const Pair& a, const Pair& b) {
  return a.first != b.first ? a.first < b.first : a.second < b.second;
}

void PhysicsWorld::KeepIfOverlapping(size_t i, size_t j, std::vector<Pair>& pairs) const {
  const size_t first = std::min(i, j), second = std::max(i, j);
  const Collider* a = colliders_[first];
  const Collider* b = colliders_[second];
  if (&a->gameObject() == &b->gameObject() ||
      !physics::Overlap(bounds_[first].box, bounds_[second].box)) {
    return;
  }
  pairs.push_back({first, second, {a->id().key(), b->id().key()}});
}

bool InQuery(const Component& collider, int layer_mask) {
  const int layer = collider.gameObject().layer;
  return collider.isActiveAndEnabled() && layer >= 0 && layer < 32 &&
         (static_cast<uint32_t>(layer_mask) & (1u << layer)) != 0;
}

void PhysicsWorld::Remove(Collider2D* collider) {
  std::erase(colliders_2d_, collider);
}

void PhysicsWorld::Add(BoxCollider* collider) {
  colliders_.push_back(collider);
  bounds_.emplace_back();
  order_kept_ = false;
  // None of these is walked while game code runs (the handlers get a list of their own).
  const size_t count = colliders_.size();
  KeepRoomFor(placed_, count);
  KeepRoomFor(in_step_, count);
  KeepRoomFor(triggers_, count);
  KeepRoomFor(overlapping_, count);
  KeepRoomFor(staying_, count);
  KeepRoomFor(fresh_, count);
  KeepRoomFor(contacts_, count);
  KeepRoomFor(contacts_now_, count);
  KeepRoomFor(began_, count);
}

void PhysicsWorld::Add(Rigidbody2D* body) {
  bodies_2d_.push_back(body);
  // A body's step runs no game code, so none is made while the copy is walked.
  KeepRoomFor(bodies_this_step_, bodies_2d_.size());
}

void PhysicsWorld::Remove(BoxCollider* collider) {
  const auto at = std::find(colliders_.begin(), colliders_.end(), collider);
  if (at == colliders_.end())
    return;
  bounds_.erase(bounds_.begin() + (at - colliders_.begin()));
  colliders_.erase(at);
  order_kept_ = false;  // the kept order's indices no longer hold
}

void PhysicsWorld::Remove(Rigidbody2D* body) {
  std::erase(bodies_2d_, body);
}

void PhysicsWorld::StepBodies(float seconds) {
  // A body made or destroyed by another's move is not met in this step. The step's list is kept
  // for its storage.
  std::vector<Rigidbody2D*>& bodies = bodies_this_step_;
  bodies.assign(bodies_2d_.begin(), bodies_2d_.end());
  for (Rigidbody2D* body : bodies) {
    if (std::find(bodies_2d_.begin(), bodies_2d_.end(), body) != bodies_2d_.end())
      body->Step(seconds, gravity2D);
  }
}

// A sort and sweep: each collider's box is placed once a step, and only boxes whose bounds meet
// on all three axes are tried exactly, so a step costs about as much as the colliders, not their
// pairs. The bounds are taken a little wide, so the exact test alone decides what touches.
//
// The sweep runs along the axis on which the bounds spread furthest, chosen each step: along one
// on which the colliders line up (cars in lanes), every pair would meet. Whichever the axis, the
// pairs tried are those whose bounds meet on all three, and they are reported sorted, so the axis
// changes nothing but the cost.
//
// Most steps move few colliders: when the same colliders take part as in the last step, the pairs
// of two that did not move stay as they were, and only the moved ones' pairs are tried; a step in
// which nothing moved reports nothing and keeps the contacts.
void PhysicsWorld::StepTriggers() {
  // Which colliders take part changes only with a layout change (a switch, a layer, a component
  // enabled or destroyed): while none happened, the last step's list stands.
  bool same_colliders = order_kept_;
  bool triggers_changed = !same_colliders;
  if (!same_colliders || LayoutChanges::count() != layout_seen_) {
    layout_seen_ = LayoutChanges::count();
    in_step_.clear();
    for (size_t i = 0; i < colliders_.size(); ++i) {
      Bounds& bounds = bounds_[i];
      const bool in_step = InQuery(*colliders_[i], -1);
      if (in_step != bounds.in_step) {
        bounds.in_step = in_step;
        same_colliders = false;
        triggers_changed = true;
      }
      if (in_step)
        in_step_.push_back(i);
    }
  }
  bool clean = true;  // no NaN among the bounds
  size_t moved = 0;
  for (size_t i : in_step_) {
    const BoxCollider& collider = *colliders_[i];
    Bounds& bounds = bounds_[i];
    bool box_moved = false;
    // Most colliders keep their box from step to step: its number tells without reading it. A box
    // worked out anew may still come out the same, bit for bit, and then did not move.
    if (const uint64_t number = collider.WorldBoxNumber(); number != bounds.box_number) {
      const physics::TurnedBox& box = collider.WorldBox();
      if (bounds.box_number == 0 || !SameBits(box, bounds.box)) {
        Bound(bounds, box);
        box_moved = true;
      }
      bounds.box_number = number;
    }
    if (bounds.trigger != collider.isTrigger) [[unlikely]] {
      bounds.trigger = collider.isTrigger;
      box_moved = true;
      triggers_changed = true;
    }
    bounds.moved = box_moved;
    moved += box_moved;
    clean &= !bounds.nan;
  }
  if (triggers_changed) {
    triggers_.clear();
    for (size_t i : in_step_) {
      if (bounds_[i].trigger)
        triggers_.push_back(i);
    }
  }
  if (same_colliders && clean && exact_) {
    if (moved == 0)
      return;  // every pair overlaps as it did
    if (StepMoved()) {
      ReportBegun();
      return;
    }
  }

  constexpr float kFar = std::numeric_limits<float>::infinity();
  float least[3] = {kFar, kFar, kFar}, most[3] = {-kFar, -kFar, -kFar};
  for (size_t i : in_step_) {
    for (int axis = 0; axis < 3; ++axis) {
      least[axis] = std::min(least[axis], bounds_[i].lo[axis]);
      most[axis] = std::max(most[axis], bounds_[i].lo[axis]);
    }
  }
  int axis = 0;
  for (int other = 1; other < 3; ++other) {
    if (most[other] - least[other] > most[axis] - least[axis])
      axis = other;
  }
  const int second_axis = (axis + 1) % 3, third_axis = (axis + 2) % 3;

  // By lo, ties by creation order. Without a NaN among the lo this is a strict total order, so
  // any way of sorting gives the one same sequence: sorting the last step's order again gives
  // what sorting the creation order gives. A NaN breaks the order, and the sequence would depend
  // on where the sort began: such a step sorts the creation order, as it always did.
  auto before = [](const Placed& a, const Placed& b) {
    return a.lo != b.lo ? a.lo < b.lo : a.index < b.index;
  };
  // Each collider's bounds are copied beside it, so the sweep reads the list alone.
  auto take = [&](Placed& p, const Bounds& bounds) {
    p.lo = bounds.lo[axis];
    p.hi = bounds.hi[axis];
    p.lo_across[0] = bounds.lo[second_axis];
    p.hi_across[0] = bounds.hi[second_axis];
    p.lo_across[1] = bounds.lo[third_axis];
    p.hi_across[1] = bounds.hi[third_axis];
    p.trigger = bounds.trigger;
    return std::isnan(p.lo);
  };
  bool unordered = false;
  if (same_colliders && axis == sorted_axis_) {
    for (Placed& p : placed_)
      unordered |= take(p, bounds_[p.index]);
    if (!unordered)
      SortNearlySorted(placed_, before);
  }
  if (!same_colliders || axis != sorted_axis_ || unordered) {
    placed_.clear();
    unordered = false;
    for (size_t i : in_step_) {
      placed_.emplace_back().index = i;
      unordered |= take(placed_.back(), bounds_[i]);
    }
    std::sort(placed_.begin(), placed_.end(), before);
  }
  order_kept_ = !unordered;
  sorted_axis_ = axis;

  overlapping_.clear();
  for (size_t i = 0; i < placed_.size(); ++i) {
    const Placed& p = placed_[i];
    for (size_t j = i + 1; j < placed_.size() && placed_[j].lo <= p.hi; ++j) {
      const Placed& q = placed_[j];
      if (!p.trigger && !q.trigger)
        continue;  // no pair without a trigger
      if (q.lo_across[0] > p.hi_across[0] || q.hi_across[0] < p.lo_across[0] ||
          q.lo_across[1] > p.hi_across[1] || q.hi_across[1] < p.lo_across[1]) {
        continue;
      }
      KeepIfOverlapping(p.index, q.index, overlapping_);
    }
  }
  std::sort(overlapping_.begin(), overlapping_.end(), ByIndices);
  exact_ = clean;
  ReportBegun();
}

// Without a NaN, the sweep finds just the pairs whose bounds meet on all three axes: a pair of
// colliders neither of which moved is found again as it was. Each moved collider is tried with
// the others, a trigger with all, any other with the triggers alone, and a pair of two moved
// ones once.
bool PhysicsWorld::StepMoved() {
  size_t tries = 0;
  for (size_t i : in_step_) {
    if (bounds_[i].moved)
      tries += bounds_[i].trigger ? in_step_.size() : triggers_.size();
  }
  // A sweep costs some tries a collider, whatever moved.
  if (tries > 4 * in_step_.size() + 16)
    return false;

  staying_.clear();
  for (const Pair& pair : overlapping_) {
    if (!bounds_[pair.first].moved && !bounds_[pair.second].moved)
      staying_.push_back(pair);
  }
  fresh_.clear();
  auto meet = [](const Bounds& a, const Bounds& b) {
    for (int axis = 0; axis < 3; ++axis) {
      if (b.lo[axis] > a.hi[axis] || b.hi[axis] < a.lo[axis])
        return false;
    }
    return true;
  };
  auto try_pair = [&](size_t i, size_t j) {
    const Bounds& a = bounds_[i];
    const Bounds& b = bounds_[j];
    if (j == i || (b.moved && j < i) || !meet(a, b))
      return;
    KeepIfOverlapping(i, j, fresh_);
  };
  for (size_t i : in_step_) {
    if (!bounds_[i].moved)
      continue;
    for (size_t j : bounds_[i].trigger ? in_step_ : triggers_)
      try_pair(i, j);
  }
  std::sort(fresh_.begin(), fresh_.end(), ByIndices);
  overlapping_.clear();
  std::merge(staying_.begin(), staying_.end(), fresh_.begin(), fresh_.end(),
             std::back_inserter(overlapping_), ByIndices);
  return true;
}

void PhysicsWorld::ReportBegun() {
  contacts_now_.clear();
  began_.clear();
  for (const Pair& pair : overlapping_) {
    contacts_now_.push_back(pair.key);
    if (!std::binary_search(contacts_.begin(), contacts_.end(), pair.key)) {
      Collider* a = colliders_[pair.first];
      Collider* b = colliders_[pair.second];
      began_.push_back(a->isTrigger ? Began{a, b} : Began{b, a});
    }
  }
  std::sort(contacts_now_.begin(), contacts_now_.end());
  contacts_.swap(contacts_now_);
  // Handlers may move, switch off or destroy colliders: the pairs were all found first. Taken
  // out of the kept list, so a handler's own work cannot disturb the walk.
  std::vector<Began> began;
  began.swap(began_);
  for (const Began& pair : began) {
    Enter(pair.trigger, pair.other);
    Enter(pair.other, pair.trigger);
  }
  began.clear();
  began_.swap(began);
}

}  // namespace engine
