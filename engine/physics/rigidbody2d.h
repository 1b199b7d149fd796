// A 2D rigid body: at every fixed step a dynamic body falls under the engine's 2D gravity
// (Physics2D::gravity(), -9.81 units a second squared downwards unless set) and moves its object
// by its velocity; a kinematic body feels no gravity and stays where code puts it. Bodies do not
// collide: a fall ends where the game says, by height.
//
// The step is semi-implicit: the velocity grows by gravity x gravity scale x 0.02 s, then the
// object's world position (x and y; depth kept) moves by velocity x 0.02 s. Only enabled bodies
// on active objects move. Switching a body to kinematic stops it, so code alone moves it; switched
// back to dynamic it falls again from rest. With automatic mass the mass is the area of the
// object's 2D box colliders (density 1) as they are scaled now.
//
//   auto* body = holder->AddComponent<engine::Rigidbody2D>();
//   body->useAutoMass = true;          // falls from the next fixed step on
//   body->set_isKinematic(true);       // held where the game moves it
#pragma once

#include "engine/math/math.h"
#include "engine/objects/cloneable.h"
#include "engine/objects/component.h"

namespace engine {

enum class RigidbodyType2D { Dynamic, Kinematic };

class Rigidbody2D : public Cloneable<Rigidbody2D> {
 public:
  Rigidbody2D();
  Rigidbody2D(const Rigidbody2D& other);
  ~Rigidbody2D() override;

  Vector2 velocity;
  float gravityScale = 1;
  bool useAutoMass = false;

  RigidbodyType2D bodyType() const { return body_type_; }
  void set_bodyType(RigidbodyType2D type);
  bool isKinematic() const { return body_type_ == RigidbodyType2D::Kinematic; }
  void set_isKinematic(bool kinematic);
  // The automatic mass with useAutoMass (at least a small positive mass), else the mass set.
  float mass() const;
  void set_mass(float mass) { mass_ = mass; }

  // One fixed step of `seconds` (the physics world calls it).
  void Step(float seconds, Vector2 gravity);

 private:
  RigidbodyType2D body_type_ = RigidbodyType2D::Dynamic;
  float mass_ = 1;
};

}  // namespace engine
