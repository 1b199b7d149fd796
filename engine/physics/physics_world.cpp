#include "engine/physics/physics_world.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/game_object.h"
#include "engine/handlers.h"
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

bool SameBits(float a, float b) {
  return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b);
}

bool SameBits(const physics::TurnedBox& a, const physics::TurnedBox& b) {
  return SameBits(a.center.x, b.center.x) && SameBits(a.center.y, b.center.y) &&
         SameBits(a.center.z, b.center.z) && SameBits(a.half.x, b.half.x) &&
         SameBits(a.half.y, b.half.y) && SameBits(a.half.z, b.half.z) &&
         SameBits(a.degrees, b.degrees);
}

}  // namespace

// The bounds of a box on x, y and z: its reach along each, turned, and a little slack.
PhysicsWorld::Bounds PhysicsWorld::BoundsOf(const physics::TurnedBox& box) {
  const float r = box.degrees * std::numbers::pi_v<float> / 180.0f;
  const float c = std::abs(std::cos(r)), s = std::abs(std::sin(r));
  const float reach_x = c * box.half.x + s * box.half.y;
  const float reach_y = s * box.half.x + c * box.half.y;
  auto slack = [](float middle, float reach) { return (std::abs(middle) + reach) * 1e-3f + 1e-6f; };
  const float wide_x = reach_x + slack(box.center.x, reach_x);
  const float wide_y = reach_y + slack(box.center.y, reach_y);
  const float wide_z = box.half.z + slack(box.center.z, box.half.z);
  return {box,
          {box.center.x - wide_x, box.center.y - wide_y, box.center.z - wide_z},
          {box.center.x + wide_x, box.center.y + wide_y, box.center.z + wide_z},
          true};
}

bool InQuery(const Component& collider, int layer_mask) {
  const int layer = collider.gameObject().layer;
  return collider.isActiveAndEnabled() && layer >= 0 && layer < 32 &&
         (static_cast<uint32_t>(layer_mask) & (1u << layer)) != 0;
}

void PhysicsWorld::Remove(Collider2D* collider) {
  std::erase(colliders_2d_, collider);
}

void PhysicsWorld::Add(Collider* collider) {
  colliders_.push_back(collider);
  bounds_.emplace_back();
}

void PhysicsWorld::Remove(Collider* collider) {
  const auto at = std::find(colliders_.begin(), colliders_.end(), collider);
  if (at == colliders_.end())
    return;
  bounds_.erase(bounds_.begin() + (at - colliders_.begin()));
  colliders_.erase(at);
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
void PhysicsWorld::StepTriggers() {
  placed_.clear();
  constexpr float kFar = std::numeric_limits<float>::infinity();
  float least[3] = {kFar, kFar, kFar}, most[3] = {-kFar, -kFar, -kFar};
  for (size_t i = 0; i < colliders_.size(); ++i) {
    const Collider& collider = *colliders_[i];
    if (!InQuery(collider, -1))
      continue;
    const physics::TurnedBox box = collider.WorldBox();
    Bounds& bounds = bounds_[i];
    if (!bounds.kept || !SameBits(box, bounds.box))
      bounds = BoundsOf(box);
    for (int axis = 0; axis < 3; ++axis) {
      least[axis] = std::min(least[axis], bounds.lo[axis]);
      most[axis] = std::max(most[axis], bounds.lo[axis]);
    }
    placed_.push_back({i, 0, collider.isTrigger});
  }
  int axis = 0;
  for (int other = 1; other < 3; ++other) {
    if (most[other] - least[other] > most[axis] - least[axis])
      axis = other;
  }
  const int second_axis = (axis + 1) % 3, third_axis = (axis + 2) % 3;
  for (Placed& p : placed_)
    p.lo = bounds_[p.index].lo[axis];
  std::sort(placed_.begin(), placed_.end(), [](const Placed& a, const Placed& b) {
    return a.lo != b.lo ? a.lo < b.lo : a.index < b.index;
  });

  overlapping_.clear();
  for (size_t i = 0; i < placed_.size(); ++i) {
    const Placed& sweeping = placed_[i];
    const Bounds& p = bounds_[sweeping.index];
    const float reach = p.hi[axis];
    for (size_t j = i + 1; j < placed_.size() && placed_[j].lo <= reach; ++j) {
      if (!sweeping.trigger && !placed_[j].trigger)
        continue;  // no pair without a trigger
      const Bounds& q = bounds_[placed_[j].index];
      if (q.lo[second_axis] > p.hi[second_axis] || q.hi[second_axis] < p.lo[second_axis] ||
          q.lo[third_axis] > p.hi[third_axis] || q.hi[third_axis] < p.lo[third_axis]) {
        continue;
      }
      const size_t first = std::min(placed_[i].index, placed_[j].index);
      const size_t second = std::max(placed_[i].index, placed_[j].index);
      const Collider* a = colliders_[first];
      const Collider* b = colliders_[second];
      if (&a->gameObject() == &b->gameObject() ||
          !physics::Overlap(bounds_[first].box, bounds_[second].box)) {
        continue;
      }
      overlapping_.push_back({first, second, {a->id().key(), b->id().key()}});
    }
  }
  std::sort(overlapping_.begin(), overlapping_.end(), [](const Pair& a, const Pair& b) {
    return a.first != b.first ? a.first < b.first : a.second < b.second;
  });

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
