/*
 * Each body enters the current physics world when constructed and leaves it when destroyed; in
 * between, Step turns its velocity and gravity into movement of its transform.
 */
#include "engine/physics/rigidbody2d.h"

#include <algorithm>
#include <cmath>

#include "engine/objects/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics_world.h"

namespace engine {
namespace {

constexpr float kLeastMass = 0.0001f;

}  // namespace

Rigidbody2D::Rigidbody2D() {
  PhysicsWorld::Current().Add(this);
}

// A copy is a separate body, so it must add its own address to the world.
Rigidbody2D::Rigidbody2D(const Rigidbody2D& other)
    : Cloneable(other),
      velocity(other.velocity),
      gravityScale(other.gravityScale),
      useAutoMass(other.useAutoMass),
      body_type_(other.body_type_),
      mass_(other.mass_) {
  PhysicsWorld::Current().Add(this);
}

Rigidbody2D::~Rigidbody2D() {
  // The world may be gone before its last bodies.
  if (engine::Current<PhysicsWorld>::Exists())
    PhysicsWorld::Current().Remove(this);
}

void Rigidbody2D::set_bodyType(RigidbodyType2D type) {
  // Step moves a body of either type while its velocity is non-zero, so the old velocity must go.
  if (type == RigidbodyType2D::Kinematic)
    velocity = {};
  body_type_ = type;
}

void Rigidbody2D::set_isKinematic(bool kinematic) {
  set_bodyType(kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic);
}

float Rigidbody2D::mass() const {
  if (!useAutoMass)
    return mass_;
  const Vector3 scale = transform().lossyScale();
  float area = 0;
  // A mirrored object has a negative scale: size 2 x 1 at scale (-3, 1) must count as 6, not -6.
  for (const BoxCollider2D* box : gameObject().GetComponents<BoxCollider2D>())
    area += std::abs(box->size.x * scale.x * box->size.y * scale.y);
  return std::max(area, kLeastMass);
}

void Rigidbody2D::Step(float seconds, Vector2 gravity) {
  if (!isActiveAndEnabled())
    return;
  if (body_type_ == RigidbodyType2D::Dynamic)
    velocity = velocity + gravity * (gravityScale * seconds);
  if (velocity == Vector2{})
    return;
  const Vector3 at = transform().position();
  transform().set_position({at.x + velocity.x * seconds, at.y + velocity.y * seconds, at.z});
}

}  // namespace engine
