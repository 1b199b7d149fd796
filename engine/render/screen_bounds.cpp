/*
 * Finds the screen box of an object by trying its kinds in a fixed order: a RectTransform first,
 * then a sprite, then a box collider. The last two go through a world box whose four corners are
 * projected and boxed again. Because a turned collider is boxed in the world first, its screen box
 * can be larger than its outline.
 */
#include "engine/render/screen_bounds.h"

#include <algorithm>

#include "engine/objects/sprite_renderer.h"
#include "engine/physics/collider2d.h"
#include "engine/ui/screen_rect.h"

namespace engine {
namespace {

// The axis-aligned box around four points, in x and y.
Rect Around(const Vector3 (&points)[4]) {
  float left = points[0].x, right = points[0].x, bottom = points[0].y, top = points[0].y;
  for (const Vector3& p : points) {
    left = std::min(left, p.x);
    right = std::max(right, p.x);
    bottom = std::min(bottom, p.y);
    top = std::max(top, p.y);
  }
  return {left, bottom, right - left, top - bottom};
}

// The world box around a 2D box collider, turned and scaled with its object.
Rect BoundsOf(const BoxCollider2D& box) {
  const Vector2 half = box.size * 0.5f;
  Vector3 corners[4];
  // The two low bits of `i` choose the sides: 0 takes both minus signs, 1 flips x, 2 flips y, 3
  // flips both.
  for (int i = 0; i < 4; ++i) {
    corners[i] = box.transform().TransformPoint(
        {box.offset.x + (i & 1 ? half.x : -half.x), box.offset.y + (i & 2 ? half.y : -half.y), 0});
  }
  return Around(corners);
}

}  // namespace

std::optional<Rect> WorldRectOnScreen(const Camera& camera, Rect world, float z) {
  Vector3 corners[4];
  for (int i = 0; i < 4; ++i) {
    corners[i] = camera.WorldToScreenPoint(
        {world.x + (i & 1 ? world.width : 0), world.y + (i & 2 ? world.height : 0), z});
    // Perspective gives no usable position at or behind the eye, so one such corner drops the
    // whole rectangle.
    if (corners[i].z <= 0 && !camera.orthographic)
      return std::nullopt;  // behind the camera
  }
  return Around(corners);
}

std::optional<Rect> ColliderOnScreen(const Camera& camera, const BoxCollider2D& box) {
  return WorldRectOnScreen(camera, BoundsOf(box), box.transform().position().z);
}

std::optional<Rect> ScreenBoundsOf(const GameObject& object) {
  if (const RectTransform* rect = object.rectTransform())
    return ScreenRectOf(*rect);
  // Looked up only after the RectTransform case, so interface elements need no main camera.
  const Camera* camera = Camera::main();
  if (!camera)
    return std::nullopt;
  const float z = object.transform().position().z;
  if (const auto* sprite = object.GetComponent<SpriteRenderer>())
    return WorldRectOnScreen(*camera, sprite->bounds(), z);
  if (const auto* box = object.GetComponent<BoxCollider2D>())
    return ColliderOnScreen(*camera, *box);
  return std::nullopt;
}

}  // namespace engine
