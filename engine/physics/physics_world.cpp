#include "engine/physics/physics_world.h"

#include <algorithm>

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
  // A body made or destroyed by another's move is not met in this step.
  const std::vector<Rigidbody2D*> bodies = bodies_2d_;
  for (Rigidbody2D* body : bodies) {
    if (std::find(bodies_2d_.begin(), bodies_2d_.end(), body) != bodies_2d_.end())
      body->Step(seconds, gravity2D);
  }
}

void PhysicsWorld::StepTriggers() {
  struct Pair {
    Handle<Collider> trigger, other;
  };
  std::set<std::pair<uint64_t, uint64_t>> now;
  std::vector<Pair> began;
  const size_t count = colliders_.size();
  for (size_t i = 0; i < count; ++i) {
    Collider* a = colliders_[i];
    if (!InQuery(*a, -1))
      continue;
    const physics::TurnedBox box_a = a->WorldBox();
    for (size_t j = i + 1; j < count; ++j) {
      Collider* b = colliders_[j];
      if ((!a->isTrigger && !b->isTrigger) || &a->gameObject() == &b->gameObject() ||
          !InQuery(*b, -1) || !physics::Overlap(box_a, b->WorldBox())) {
        continue;
      }
      const std::pair<uint64_t, uint64_t> key{a->id().key(), b->id().key()};
      now.insert(key);
      if (!contacts_.contains(key))
        began.push_back(a->isTrigger ? Pair{a, b} : Pair{b, a});
    }
  }
  contacts_ = std::move(now);
  // Handlers may move, switch off or destroy colliders: the pairs were all found first.
  for (const Pair& pair : began) {
    Enter(pair.trigger, pair.other);
    Enter(pair.other, pair.trigger);
  }
}

}  // namespace engine
