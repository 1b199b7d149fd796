/*
 * Builds planes from a point and finds where rays cross them.
 */
#include "engine/math/ray.h"

namespace engine {

Plane::Plane(Vector3 normal_in, Vector3 point) {
  const float length = normal_in.magnitude();
  normal = length > 0 ? normal_in * (1 / length) : Vector3{};
  distance = -Dot(normal, point);
}

std::optional<float> Plane::Raycast(const Ray& ray) const {
  const float along = Dot(ray.direction, normal);
  if (along == 0)
    return std::nullopt;
  // Plane z = 4 has distance -4, so from z = -10 along +z this gives -(-10 - 4) / 1 = 14.
  const float enter = -(Dot(ray.origin, normal) + distance) / along;
  if (enter < 0)
    return std::nullopt;
  return enter;
}

}  // namespace engine
