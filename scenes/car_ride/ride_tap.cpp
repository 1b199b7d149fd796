/*
 * Turns a press of this frame into a ray and a raycast result, the mouse taking precedence over
 * the first finger.
 */
#include "scenes/car_ride/ride_tap.h"

#include "engine/camera.h"
#include "engine/input.h"

namespace Bomsel {

RideTap TapThisFrame() {
  RideTap tap;
  const engine::Input& input = engine::Input::Current();
  engine::Vector2 point;
  if (input.GetMouseButtonDown(0)) {
    point = input.mousePosition();
  } else if (input.touchCount() > 0 && input.GetTouch(0).phase == engine::TouchPhase::Began) {
    point = input.GetTouch(0).position;
  } else {
    return tap;
  }
  // Without a main camera the press is reported as no tap at all. With one, `down` is true even if
  // the ray meets nothing, so callers test `hit` separately.
  const engine::Camera* camera = engine::Camera::main();
  if (!camera)
    return tap;
  tap.down = true;
  tap.ray = camera->ScreenPointToRay({point.x, point.y, 0});
  tap.hit = engine::Physics::Raycast(tap.ray, kTapDistance);
  return tap;
}

}  // namespace Bomsel
