// A rotation as a unit quaternion, built from and read back as Euler angles in degrees.
//
// Euler angles (x, y, z) turn about z first, then x, then y, all about fixed axes; a rotation
// about z alone, which is all the 2D transform draws, reads back as (0, 0, z). Angles read back
// lie in [0, 360). Products compose: a * b turns by b first, then by a.
//
//   Quaternion step = Quaternion::Euler({0, 0, 1});
//   t.localEulerAngles = (Quaternion::Euler(t.localEulerAngles) * step).eulerAngles();
#pragma once

#include <cmath>
#include <numbers>

#include "engine/math.h"

namespace engine {

// Default-constructed, it turns nothing.
struct Quaternion {
  float x = 0, y = 0, z = 0, w = 1;

  static Quaternion Euler(Vector3 degrees) {
    const auto half = [](float d) { return d * std::numbers::pi_v<float> / 360.0f; };
    const float cx = std::cos(half(degrees.x)), sx = std::sin(half(degrees.x));
    const float cy = std::cos(half(degrees.y)), sy = std::sin(half(degrees.y));
    const float cz = std::cos(half(degrees.z)), sz = std::sin(half(degrees.z));
    // Euler(0, y, 0) * Euler(x, 0, 0) * Euler(0, 0, z), multiplied out.
    return {cy * sx * cz + cx * sy * sz, cx * sy * cz - cy * sx * sz, cx * cy * sz - sx * sy * cz,
            cx * cy * cz + sx * sy * sz};
  }

  friend Quaternion operator*(Quaternion a, Quaternion b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
            a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
            a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w,
            a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
  }

  Vector3 eulerAngles() const {
    // Entries of the rotation matrix that the angles can be read from; cos_pitch is never
    // negative, so the pitch lies in [-90, 90].
    const float m10 = 2 * (x * y + w * z), m11 = 1 - 2 * (x * x + z * z);
    const float cos_pitch = std::sqrt(m10 * m10 + m11 * m11);
    const float pitch = std::atan2(-2 * (y * z - w * x), cos_pitch);
    float yaw, roll;
    if (cos_pitch > 1e-4f) {
      yaw = std::atan2(2 * (x * z + w * y), 1 - 2 * (x * x + y * y));
      roll = std::atan2(m10, m11);
    } else {
      // Looking straight up or down, z and y turn about the same axis: all of it goes to y.
      yaw = std::atan2(-2 * (x * z - w * y), 1 - 2 * (y * y + z * z));
      roll = 0;
    }
    return {Degrees(pitch), Degrees(yaw), Degrees(roll)};
  }

 private:
  static float Degrees(float radians) {
    float d = radians * 180.0f / std::numbers::pi_v<float>;
    d = std::fmod(d, 360.0f);
    if (d < 0)
      d += 360.0f;
    // A tiny negative angle wraps to 360 in float; it is 0.
    return d >= 360.0f ? 0.0f : d;
  }
};

}  // namespace engine
