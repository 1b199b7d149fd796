// Small value types: vectors, colours (0 to 1 and 8-bit) and rectangles, and the float
// comparisons and steps that motion code shares.
//
//   if (engine::Approximately(position, target)) Arrive();
//   position = engine::MoveTowards(position, target, speed * dt);
//   size = engine::Lerp(size, target_size, 2 * dt);   // a fifth of the way at dt 0.1
#pragma once

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace engine {

struct Vector2 {
  float x = 0, y = 0;
  friend Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
  friend Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
  friend Vector2 operator*(Vector2 a, float s) { return {a.x * s, a.y * s}; }
  friend bool operator==(Vector2 a, Vector2 b) = default;
  float magnitude() const { return std::sqrt(x * x + y * y); }
};

struct Vector3 {
  float x = 0, y = 0, z = 0;
  friend Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend Vector3 operator*(Vector3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
  friend bool operator==(Vector3 a, Vector3 b) = default;
  float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
};

// Whether two numbers are the same bit for bit: 0 and -0 differ (they place and turn differently),
// a NaN matches itself. An answer kept for some inputs is kept for the very same ones.
inline bool SameBits(float a, float b) {
  return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b);
}
// The vectors are compared as the bytes they are (they have no padding): read straight from where
// they lie, as such answers are asked far more often than they change.
inline bool SameBits(const Vector2& a, const Vector2& b) {
  static_assert(sizeof(Vector2) == 2 * sizeof(float));
  return std::memcmp(&a, &b, sizeof(Vector2)) == 0;
}
inline bool SameBits(const Vector3& a, const Vector3& b) {
  static_assert(sizeof(Vector3) == 3 * sizeof(float));
  return std::memcmp(&a, &b, sizeof(Vector3)) == 0;
}

inline float Dot(Vector3 a, Vector3 b) {
  return a.x * b.x + a.y * b.y + a.z * b.z;
}

struct Vector4 {
  float x = 0, y = 0, z = 0, w = 0;
  friend bool operator==(Vector4 a, Vector4 b) = default;
};

// A colour with components from 0 to 1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  friend bool operator==(Color, Color) = default;
  // A colour from 8-bit components, as the look tables give them.
  static constexpr Color FromBytes(int r, int g, int b, int a) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
  }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color White() { return {1, 1, 1, 1}; }
};

// A colour or pixel of 8-bit red, green, blue and alpha (not premultiplied).
struct Color32 {
  uint8_t r = 0, g = 0, b = 0, a = 0;
  friend bool operator==(Color32, Color32) = default;
};

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  friend bool operator==(Rect, Rect) = default;
};

// Whether two floats are equal but for rounding: within a millionth of the larger magnitude, and
// within a few float epsilons near zero.
inline bool Approximately(float a, float b) {
  const float scale = std::max(std::abs(a), std::abs(b));
  return std::abs(b - a) < std::max(1e-6f * scale, 8 * std::numeric_limits<float>::epsilon());
}

// Whether two points are closer than 0.00001.
inline bool Approximately(Vector3 a, Vector3 b) {
  const Vector3 d = a - b;
  return d.x * d.x + d.y * d.y + d.z * d.z < 1e-10f;
}

// `current` moved towards `target` by at most `max_delta`, landing exactly on it when closer.
inline float MoveTowards(float current, float target, float max_delta) {
  if (std::abs(target - current) <= max_delta)
    return target;
  return current + (target > current ? max_delta : -max_delta);
}

inline Vector3 MoveTowards(Vector3 current, Vector3 target, float max_delta) {
  const Vector3 d = target - current;
  const float distance = d.magnitude();
  if (distance <= max_delta || distance == 0)
    return target;
  return current + d * (max_delta / distance);
}

// `from` plus `factor` of the way to `to`, the factor clamped to [0, 1]: an easing that covers a
// fraction of the remaining way each frame.
inline float Lerp(float from, float to, float factor) {
  return from + (to - from) * std::clamp(factor, 0.0f, 1.0f);
}

inline Vector3 Lerp(Vector3 from, Vector3 to, float factor) {
  return from + (to - from) * std::clamp(factor, 0.0f, 1.0f);
}

}  // namespace engine
