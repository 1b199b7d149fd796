/*
 * Turns the object by a cached quaternion each frame; the cache is rebuilt only by set_speed, so
 * writing current_speed directly after Awake has no effect on the turn.
 */
#include "framework/ui/endless_rotation.h"

#include "engine/objects/transform.h"

namespace Kelvo {

void EndlessRotation::set_speed(engine::Vector3 speed) {
  current_speed = speed;
  rotate_per_frame = engine::Quaternion::Euler(speed);
}

void EndlessRotation::Awake() {
  set_speed(current_speed);
}

void EndlessRotation::Update() {
  engine::Transform& t = transform();
  t.localEulerAngles =
      (engine::Quaternion::Euler(t.localEulerAngles) * rotate_per_frame).eulerAngles();
}

}  // namespace Kelvo
