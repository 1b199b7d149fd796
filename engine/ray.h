// Rays and planes: where a ray from a camera through a screen point meets a flat surface.
//
// A ray starts at its origin and runs along its direction (of length 1), so the point at
// `distance` along it is that many world units from the origin. A plane is a normal and a signed
// distance: the points p with Dot(normal, p) + distance == 0.
//
//   engine::Plane touch({0, 0, 1}, strip.position());
//   engine::Ray ray = engine::Camera::main()->ScreenPointToRay({x, y, 0});
//   if (auto enter = touch.Raycast(ray)) hit = ray.GetPoint(*enter);
#pragma once

#include <optional>

#include "engine/math/math.h"

namespace engine {

struct Ray {
  Vector3 origin;
  Vector3 direction;  // of length 1

  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

struct Plane {
  Vector3 normal = {0, 0, 1};  // of length 1
  float distance = 0;

  Plane() = default;
  // The plane through `point` facing `normal` (normalised here; a zero normal stays zero and
  // meets no ray).
  Plane(Vector3 normal, Vector3 point);

  // How far along `ray` it meets the plane: none when the ray runs parallel to the plane or the
  // plane lies behind the ray's origin. A ray starting on the plane meets it at 0.
  std::optional<float> Raycast(const Ray& ray) const;
};

}  // namespace engine
