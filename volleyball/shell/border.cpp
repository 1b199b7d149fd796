/*
 * Placement happens once, in Awake, from a single world point, the screen's lower-left corner. The
 * right and top edges are that corner with its sign turned, which holds only while the camera is
 * centred on the world's origin.
 */
#include "volleyball/shell/border.h"

#include <cmath>

#include "engine/camera.h"
#include "engine/log.h"
#include "engine/objects/transform.h"

namespace volleyball {

void Border::Awake() {
  const engine::Camera* camera = engine::Camera::main();
  if (!camera) {
    engine::Log::Warning("Border: no main camera; " + gameObject().name() + " stays where it is");
    return;
  }
  const engine::Vector3 corner = camera->ScreenToWorldPoint({0, 0, 0});
  const float left = corner.x, bottom = corner.y;
  engine::Vector3 at = transform().position();
  // Without Delta the offset is 0 and the off-scene sides fall on the edges themselves.
  const float offset = Delta ? std::abs(at.x - Delta->transform().position().x) : 0;
  switch (Side) {
    case BorderSide::Left:
      at.x = left;
      break;
    case BorderSide::Right:
      at.x = -left;
      break;
    case BorderSide::Center:
      at.x = left;
      at.y = bottom;
      break;
    case BorderSide::Top:
      at.y = -bottom;
      break;
    case BorderSide::LeftOffScene:
      at.x = left - offset;
      break;
    case BorderSide::RightOffScene:
      // A left edge of -8 and an offset of 2 give 10.
      at.x = offset - left;
      break;
  }
  transform().set_position(at);
}

}  // namespace volleyball
