/*
 * Answers point and ray queries from the current world's 2D colliders, and reads and writes the 2D
 * gravity held by that same world. The single-point query stops at its first hit, while the other
 * two gather or compare hits through ForEachQueried2D.
 */
#include "engine/physics/physics2d.h"

#include "engine/objects/game_object.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/queried_2d.h"

namespace engine {

Transform* RaycastHit2D::transform() const {
  Collider2D* c = collider.get();
  return c ? &c->transform() : nullptr;
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layer_mask) {
  // The first found answers: the colliders beyond it are not asked.
  const std::vector<Collider2D*>& colliders = PhysicsWorld::Current().colliders2D();
  for (auto it = colliders.rbegin(); it != colliders.rend(); ++it) {
    if (InQuery(**it, layer_mask) && (*it)->OverlapPoint(point))
      return *it;
  }
  return nullptr;
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, int layer_mask) {
  std::vector<Collider2D*> found;
  ForEachQueried2D(layer_mask, [&](Collider2D& c) {
    if (c.OverlapPoint(point))
      found.push_back(&c);
  });
  return found;
}

Vector2 Physics2D::gravity() {
  return PhysicsWorld::Current().gravity2D;
}

void Physics2D::set_gravity(Vector2 gravity) {
  PhysicsWorld::Current().gravity2D = gravity;
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layer_mask) {
  const float length = direction.magnitude();
  // A direction of (3, 4) has length 5 and becomes (0.6, 0.8), so the distances are in world
  // units; a zero direction stays zero instead of dividing by zero.
  const Vector2 unit = length > 0 ? direction * (1 / length) : Vector2{};
  const float reach = length > 0 ? distance : 0;
  RaycastHit2D best;
  ForEachQueried2D(layer_mask, [&](Collider2D& c) {
    const auto enter = c.Raycast(origin, unit, reach);
    // The strict comparison leaves a tie with the collider visited first.
    if (enter && (!best.collider || *enter < best.distance)) {
      best.collider = &c;
      best.distance = *enter;
    }
  });
  if (best.collider)
    best.point = origin + unit * best.distance;
  return best;
}

}  // namespace engine
