/*
 * Answers a ray by walking the world's box colliders from the newest back, keeping the one with
 * the smallest entry distance.
 */
#include "engine/physics/physics.h"

#include "engine/objects/game_object.h"
#include "engine/physics/physics_world.h"

namespace engine {

Transform* RaycastHit::transform() const {
  Collider* c = collider.get();
  return c ? &c->transform() : nullptr;
}

RaycastHit Physics::Raycast(const Ray& ray, float max_distance, int layer_mask) {
  RaycastHit best;
  const std::vector<BoxCollider*>& colliders = PhysicsWorld::Current().colliders();
  for (auto it = colliders.rbegin(); it != colliders.rend(); ++it) {
    Collider& c = **it;
    if (!InQuery(c, layer_mask))
      continue;
    const auto enter = c.Raycast(ray, max_distance);
    // Only a strictly smaller distance replaces the best: with two entries at 5, the newer
    // collider, met earlier in this backward walk, stays.
    if (enter && (!best.collider || *enter < best.distance)) {
      best.collider = &c;
      best.distance = *enter;
    }
  }
  if (best.collider)
    best.point = ray.GetPoint(best.distance);
  return best;
}

}  // namespace engine
