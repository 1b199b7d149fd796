#include "engine/render/screen_bounds.h"

#include <algorithm>

#include "engine/sprite_renderer.h"
#include "engine/ui/screen_rect.h"

namespace engine {

std::optional<Rect> WorldRectOnScreen(const Camera& camera, Rect world, float z) {
  const Vector3 corners[] = {{world.x, world.y, z},
                             {world.x + world.width, world.y, z},
                             {world.x, world.y + world.height, z},
                             {world.x + world.width, world.y + world.height, z}};
  Vector3 first = camera.WorldToScreenPoint(corners[0]);
  float left = first.x, right = first.x, bottom = first.y, top = first.y;
  for (const Vector3& corner : corners) {
    const Vector3 p = camera.WorldToScreenPoint(corner);
    if (p.z <= 0 && !camera.orthographic)
      return std::nullopt;
    left = std::min(left, p.x);
    right = std::max(right, p.x);
    bottom = std::min(bottom, p.y);
    top = std::max(top, p.y);
  }
  return Rect{left, bottom, right - left, top - bottom};
}

std::optional<Rect> ScreenBoundsOf(const GameObject& object) {
  if (const RectTransform* rect = object.rectTransform())
    return ScreenRectOf(*rect);
  const auto* sprite = object.GetComponent<SpriteRenderer>();
  const Camera* camera = Camera::main();
  if (!sprite || !camera)
    return std::nullopt;
  return WorldRectOnScreen(*camera, sprite->bounds(), object.transform().position().z);
}

}  // namespace engine
