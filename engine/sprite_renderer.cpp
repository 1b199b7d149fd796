/*
 * Works out the upright world box around a sprite from its size, world scale and turn about z.
 */
#include "engine/objects/sprite_renderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/objects/transform.h"

namespace engine {

Rect SpriteRenderer::bounds() const {
  const Vector3 center = transform().position();
  const Vector3 scale = transform().lossyScale();
  // A negative scale mirrors the sprite, so the absolute value keeps the extents from going
  // negative.
  const float half_width = std::abs(size.x * scale.x) / 2;
  const float half_height = std::abs(size.y * scale.y) / 2;
  const float turn = transform().worldRotationZ() * std::numbers::pi_v<float> / 180;
  // The half extents of the turned box along x and y.
  const float c = std::abs(std::cos(turn)), s = std::abs(std::sin(turn));
  // A 2 by 4 box turned 90 degrees has half extents 1 and 2, giving extent_x 2 and extent_y 1.
  const float extent_x = turn == 0 ? half_width : half_width * c + half_height * s;
  const float extent_y = turn == 0 ? half_height : half_width * s + half_height * c;
  return {center.x - extent_x, center.y - extent_y, 2 * extent_x, 2 * extent_y};
}

}  // namespace engine
