/*
 * Turns the screen pointer into a world point through the main camera, then asks the 2D physics
 * what lies there; without a camera both answers are empty.
 */
#include "story/toolkit/pointer.h"

#include "engine/camera.h"
#include "engine/input.h"
#include "engine/physics/physics2d.h"

namespace Bomsel::Pointer {

std::optional<engine::Vector2> WorldPoint() {
  const engine::Camera* camera = engine::Camera::main();
  if (!camera)
    return std::nullopt;
  const engine::Vector2 pointer = engine::Input::Current().mousePosition();
  const engine::Vector3 world = camera->ScreenToWorldPoint({pointer.x, pointer.y, 0});
  return engine::Vector2{world.x, world.y};
}

engine::Transform* ObjectUnder() {
  const std::optional<engine::Vector2> point = WorldPoint();
  // The zero direction makes the ray a test of the single point.
  return point ? engine::Physics2D::Raycast(*point, {0, 0}).transform() : nullptr;
}

}  // namespace Bomsel::Pointer
