// A component that turns its object by a fixed rotation every frame while it is enabled.
//
// The speed is Euler angles in degrees per frame, not per second, so the turn follows the frame
// rate. The default turns one degree a frame about z.
//
//   spinner->AddComponent<Kelvo::EndlessRotation>()->set_speed({0, 0, -3});
#pragma once

#include "engine/math/math.h"
#include "engine/math/quaternion.h"
#include "engine/objects/component.h"

namespace Kelvo {

class EndlessRotation : public engine::Component {
 public:
  engine::Vector3 current_speed = {0, 0, 1};
  engine::Quaternion rotate_per_frame;

  engine::Vector3 speed() const { return current_speed; }
  void set_speed(engine::Vector3 speed);

 protected:
  // Takes up a speed set in the scene.
  void Awake() override;
  void Update() override;
};

}  // namespace Kelvo
