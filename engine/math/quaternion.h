// A rotation as a unit quaternion, built from and read back as Euler angles in degrees.
//
// Euler angles (x, y, z) turn about z first, then x, then y, all about fixed axes; a rotation
// about z alone, which is all the 2D transform draws, reads back as (0, 0, z). Angles read back
// lie in [0, 360). Products compose: a * b turns by b first, then by a.
//
//   Quaternion step = Quaternion::Euler({0, 0, 1});
//   t.localEulerAngles = (Quaternion::Euler(t.localEulerAngles) * step).eulerAngles();
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/math/math.h"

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

  // The angle in degrees between two rotations (0 to 180).
  static float Angle(Quaternion a, Quaternion b) {
    const float dot = std::min(std::abs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w), 1.0f);
    return 2 * std::acos(dot) * 180.0f / std::numbers::pi_v<float>;
  }

  // `from` turned towards `to` by at most `max_degrees`, landing on `to` when closer.
  static Quaternion RotateTowards(Quaternion from, Quaternion to, float max_degrees) {
    const float angle = Angle(from, to);
    if (angle <= max_degrees || angle == 0)
      return to;
    return Slerp(from, to, max_degrees / angle);
  }

  // The spherical blend a fraction `t` of the way from `a` to `b`, the short way round.
  static Quaternion Slerp(Quaternion a, Quaternion b, float t) {
    float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    if (dot < 0) {
      b = {-b.x, -b.y, -b.z, -b.w};
      dot = -dot;
    }
    float wa = 1 - t, wb = t;
    if (dot < 0.9995f) {
      const float theta = std::acos(dot);
      const float sin_theta = std::sin(theta);
      wa = std::sin((1 - t) * theta) / sin_theta;
      wb = std::sin(t * theta) / sin_theta;
    }
    return Normalized(
        {wa * a.x + wb * b.x, wa * a.y + wb * b.y, wa * a.z + wb * b.z, wa * a.w + wb * b.w});
  }

  // The rotation whose forward (z) axis points along `forward` and whose up (y) axis lies as
  // near `up` as that allows; no rotation for a zero `forward`, or one along `up`.
  static Quaternion LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 f = Unit(forward);
    const Vector3 r = Unit(Cross(up, f));
    if (f.magnitude() == 0 || r.magnitude() == 0)
      return {};
    const Vector3 u = Cross(f, r);
    // The matrix with the columns r, u, f, read as a quaternion.
    const float trace = r.x + u.y + f.z;
    Quaternion q;
    if (trace > 0) {
      const float s = std::sqrt(trace + 1) * 2;
      q = {(u.z - f.y) / s, (f.x - r.z) / s, (r.y - u.x) / s, s / 4};
    } else if (r.x > u.y && r.x > f.z) {
      const float s = std::sqrt(1 + r.x - u.y - f.z) * 2;
      q = {s / 4, (u.x + r.y) / s, (f.x + r.z) / s, (u.z - f.y) / s};
    } else if (u.y > f.z) {
      const float s = std::sqrt(1 + u.y - r.x - f.z) * 2;
      q = {(u.x + r.y) / s, s / 4, (f.y + u.z) / s, (f.x - r.z) / s};
    } else {
      const float s = std::sqrt(1 + f.z - r.x - u.y) * 2;
      q = {(f.x + r.z) / s, (f.y + u.z) / s, s / 4, (r.y - u.x) / s};
    }
    return Normalized(q);
  }

  // An angle in degrees brought into [0, 360), as angles are read back.
  static float Wrapped(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0)
      d += 360.0f;
    // A tiny negative angle wraps to 360 in float; it is 0.
    return d >= 360.0f ? 0.0f : d;
  }

  // The same rotation scaled to unit length; no rotation for a zero quaternion.
  static Quaternion Normalized(Quaternion q) {
    const float length = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    if (length == 0)
      return {};
    return {q.x / length, q.y / length, q.z / length, q.w / length};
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
  static Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static Vector3 Unit(Vector3 v) {
    const float length = v.magnitude();
    return length == 0 ? Vector3{} : v * (1 / length);
  }
  static float Degrees(float radians) {
    return Wrapped(radians * 180.0f / std::numbers::pi_v<float>);
  }
};

}  // namespace engine
