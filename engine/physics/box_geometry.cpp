/*
 * Answers ray and overlap questions by reducing boxes to intervals on single axes. EnterBox
 * intersects the stretches of the ray lying between each pair of sides, while Overlap looks for an
 * axis on which the two boxes' shadows are apart.
 */
#include "engine/physics/box_geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::physics {

std::optional<float> EnterBox(Vector3 origin, Vector3 direction, Vector3 lo, Vector3 hi,
                              float max_distance, int axes) {
  const float o[3] = {origin.x, origin.y, origin.z};
  const float d[3] = {direction.x, direction.y, direction.z};
  const float l[3] = {lo.x, lo.y, lo.z};
  const float h[3] = {hi.x, hi.y, hi.z};
  float enter = 0, leave = max_distance;
  for (int i = 0; i < axes; ++i) {
    // A ray parallel to these sides never crosses them, and dividing by 0 could give NaN for an
    // origin on a side.
    if (d[i] == 0) {
      if (o[i] < l[i] || o[i] > h[i])
        return std::nullopt;
      continue;
    }
    // From -3 with direction 2, the sides -1 and 1 are met at 1 and 2; a negative direction meets
    // them in reverse, hence the swap.
    float t1 = (l[i] - o[i]) / d[i];
    float t2 = (h[i] - o[i]) / d[i];
    if (t1 > t2)
      std::swap(t1, t2);
    enter = std::max(enter, t1);
    leave = std::min(leave, t2);
    if (enter > leave)
      return std::nullopt;
  }
  return enter;
}

namespace {

struct Axis {
  float x, y;
};

// Half the width of `box`'s shadow on `axis` (of length 1), in the plane.
float HalfShadow(const TurnedBox& box, Axis axis) {
  const float r = box.degrees * std::numbers::pi_v<float> / 180.0f;
  const float c = std::cos(r), s = std::sin(r);
  return box.half.x * std::abs(c * axis.x + s * axis.y) +
         box.half.y * std::abs(-s * axis.x + c * axis.y);
}

Axis AxisOf(const TurnedBox& box, int which) {
  const float r = box.degrees * std::numbers::pi_v<float> / 180.0f;
  const float c = std::cos(r), s = std::sin(r);
  return which == 0 ? Axis{c, s} : Axis{-s, c};
}

}  // namespace

bool Overlap(const TurnedBox& a, const TurnedBox& b) {
  if (std::abs(a.center.z - b.center.z) > a.half.z + b.half.z)
    return false;
  // Separating axes in the plane: the two sides of each box.
  const Vector3 d = b.center - a.center;
  for (const TurnedBox* box : {&a, &b}) {
    for (int which = 0; which < 2; ++which) {
      const Axis axis = AxisOf(*box, which);
      const float distance = std::abs(d.x * axis.x + d.y * axis.y);
      // For unit squares, one turned by 45 degrees, the half shadows on the other's x axis are 0.5
      // and about 0.707, so centres 1.3 apart along it are separate.
      if (distance > HalfShadow(a, axis) + HalfShadow(b, axis))
        return false;
    }
  }
  return true;
}

}  // namespace engine::physics
