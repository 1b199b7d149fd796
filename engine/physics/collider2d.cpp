#include "engine/physics/collider2d.h"

#include <cmath>

#include "engine/game_object.h"
#include "engine/physics/box_geometry.h"
#include "engine/physics/physics_world.h"

namespace engine {

Collider2D::Collider2D() {
  PhysicsWorld::Current().Add(this);
}

Collider2D::Collider2D(const Collider2D& other) : Component(other) {
  PhysicsWorld::Current().Add(this);
}

Collider2D::~Collider2D() {
  if (engine::Current<PhysicsWorld>::Exists())
    PhysicsWorld::Current().Remove(this);
}

bool BoxCollider2D::OverlapPoint(Vector2 point) const {
  // A ray of no length, as Raycast would cast it, with the point placed in the box's space once:
  // a resting pointer asks every collider each frame.
  const Vector3 scale = transform().lossyScale();
  if (scale.x == 0 || scale.y == 0)
    return false;
  const Vector3 from = transform().InverseTransformPoint({point.x, point.y, 0});
  const Vector3 half{std::abs(size.x) / 2, std::abs(size.y) / 2, 0};
  const Vector3 middle{offset.x, offset.y, 0};
  return physics::EnterBox(from, {}, middle - half, middle + half, 0, 2).has_value();
}

std::optional<float> BoxCollider2D::Raycast(Vector2 origin, Vector2 direction,
                                            float distance) const {
  const Vector3 scale = transform().lossyScale();
  if (scale.x == 0 || scale.y == 0)
    return std::nullopt;
  // In the collider's own space the box is axis-aligned; the ray keeps its parameter there.
  const Vector3 from = transform().InverseTransformPoint({origin.x, origin.y, 0});
  const Vector3 ahead =
      transform().InverseTransformPoint({origin.x + direction.x, origin.y + direction.y, 0});
  const Vector3 half{std::abs(size.x) / 2, std::abs(size.y) / 2, 0};
  const Vector3 middle{offset.x, offset.y, 0};
  return physics::EnterBox(from, ahead - from, middle - half, middle + half, distance, 2);
}

}  // namespace engine
