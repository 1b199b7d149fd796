#include "engine/physics/collider.h"

#include <cmath>

#include "engine/objects/game_object.h"
#include "engine/objects/transform.h"
#include "engine/physics/box_geometry.h"
#include "engine/physics/physics_world.h"

namespace engine {

namespace {

// The last number a box was kept under (BoxCollider::WorldBoxNumber); the game's objects live on
// the main thread alone.
uint64_t last_box_number = 0;

}  // namespace

BoxCollider::BoxCollider() {
  PhysicsWorld::Current().Add(this);
}

BoxCollider::BoxCollider(const BoxCollider& other)
    : Cloneable(other), center(other.center), size(other.size) {
  PhysicsWorld::Current().Add(this);
}

BoxCollider::~BoxCollider() {
  if (engine::Current<PhysicsWorld>::Exists())
    PhysicsWorld::Current().Remove(this);
}

std::optional<float> BoxCollider::Raycast(const Ray& ray, float max_distance) const {
  const Vector3 scale = transform().lossyScale();
  if (scale.x == 0 || scale.y == 0 || scale.z == 0)
    return std::nullopt;
  // In the collider's own space the box is axis-aligned; the ray keeps its parameter there.
  const Vector3 from = transform().InverseTransformPoint(ray.origin);
  const Vector3 ahead = transform().InverseTransformPoint(ray.origin + ray.direction);
  const Vector3 half{std::abs(size.x) / 2, std::abs(size.y) / 2, std::abs(size.z) / 2};
  return physics::EnterBox(from, ahead - from, center - half, center + half, max_distance, 3);
}

void BoxCollider::PlaceWorldBox() const {
  // The box depends on nothing but the world placement, which the version stands for, and the
  // shape: worked out from the same inputs it is the same bit for bit.
  const Transform& placement = transform();
  KeptBox& kept = *kept_;
  const Vector3 scale = placement.lossyScale();
  kept.box.center = placement.TransformPoint(center);
  kept.box.half = {std::abs(size.x * scale.x) / 2, std::abs(size.y * scale.y) / 2,
                   std::abs(size.z * scale.z) / 2};
  kept.box.degrees = placement.worldRotationZ();
  kept.placement_version = placement.placementVersion();
  kept.center_in = center;
  kept.size_in = size;
  kept.number = ++last_box_number;
}

}  // namespace engine
