#include "engine/physics/physics_world.h"

#include <algorithm>
#include <cmath>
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

}  // namespace

bool InQuery(const Component& collider, int layer_mask) {
  const int layer = collider.gameObject().layer;
  return collider.isActiveAndEnabled() && layer >= 0 && layer < 32 &&
         (static_cast<uint32_t>(layer_mask) & (1u << layer)) != 0;
}

void PhysicsWorld::Remove(Collider2D* collider) {
  std::erase(colliders_2d_, collider);
}

void PhysicsWorld::Remove(Collider* collider) {
  std::erase(colliders_, collider);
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

// A sort and sweep along x: each collider's box is placed once a step, and only boxes whose
// bounds meet are tried exactly, so a step costs about as much as the colliders, not their pairs.
// The bounds are taken a little wide, so the exact test alone decides what touches.
void PhysicsWorld::StepTriggers() {
  placed_.clear();
  for (size_t i = 0; i < colliders_.size(); ++i) {
    const Collider& collider = *colliders_[i];
    if (!InQuery(collider, -1))
      continue;
    const physics::TurnedBox box = collider.WorldBox();
    const float r = box.degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::abs(std::cos(r)), s = std::abs(std::sin(r));
    const float reach_x = c * box.half.x + s * box.half.y;
    const float reach_y = s * box.half.x + c * box.half.y;
    auto slack = [](float middle, float reach) {
      return (std::abs(middle) + reach) * 1e-3f + 1e-6f;
    };
    const float wide_x = reach_x + slack(box.center.x, reach_x);
    const float wide_y = reach_y + slack(box.center.y, reach_y);
    const float wide_z = box.half.z + slack(box.center.z, box.half.z);
    placed_.push_back({i, box, box.center.x - wide_x, box.center.x + wide_x, box.center.y - wide_y,
                       box.center.y + wide_y, box.center.z - wide_z, box.center.z + wide_z});
  }
  std::sort(placed_.begin(), placed_.end(),
            [](const Placed& a, const Placed& b) { return a.lo_x < b.lo_x; });

  overlapping_.clear();
  for (size_t i = 0; i < placed_.size(); ++i) {
    const Placed& p = placed_[i];
    for (size_t j = i + 1; j < placed_.size() && placed_[j].lo_x <= p.hi_x; ++j) {
      const Placed& q = placed_[j];
      if (q.lo_y > p.hi_y || q.hi_y < p.lo_y || q.lo_z > p.hi_z || q.hi_z < p.lo_z)
        continue;
      const Placed& first = p.index < q.index ? p : q;
      const Placed& second = p.index < q.index ? q : p;
      const Collider* a = colliders_[first.index];
      const Collider* b = colliders_[second.index];
      if ((!a->isTrigger && !b->isTrigger) || &a->gameObject() == &b->gameObject() ||
          !physics::Overlap(first.box, second.box)) {
        continue;
      }
      overlapping_.push_back({first.index, second.index, {a->id().key(), b->id().key()}});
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
