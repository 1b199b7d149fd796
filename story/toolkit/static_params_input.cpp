#include "engine/camera.h"
#include "engine/input.h"
#include "engine/physics/physics2d.h"
#include "story/toolkit/static_params.h"

namespace Bomsel {

engine::Transform* StaticParams::InputMethod() {
  const engine::Input& input = engine::Input::Current();
  const engine::Camera* camera = engine::Camera::main();
  if (!input.GetMouseButtonDown(0) || !camera)
    return nullptr;
  const engine::Vector2 pointer = input.mousePosition();
  const engine::Vector3 world = camera->ScreenToWorldPoint({pointer.x, pointer.y, 0});
  return engine::Physics2D::Raycast({world.x, world.y}, {0, 0}).transform();
}

bool StaticParams::InputMethod(std::string_view _nameForCompare) {
  const engine::Transform* hit = InputMethod();
  return hit && hit->name() == _nameForCompare;
}

}  // namespace Bomsel
