// Small value types: vectors, colours and rectangles.
#pragma once

#include <cmath>

namespace engine {

struct Vector2 {
  float x = 0, y = 0;
  friend Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
  friend Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
  // The factor goes on the right only: `v * 2` compiles, `2 * v` does not.
  friend Vector2 operator*(Vector2 a, float s) { return {a.x * s, a.y * s}; }
  // Exact comparison, member by member: 0 equals -0, a NaN equals nothing, and rounding
  // differences count.
  friend bool operator==(Vector2 a, Vector2 b) = default;
  // The length from the origin: (3, 4) gives sqrt(9 + 16) = 5.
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

struct Vector4 {
  float x = 0, y = 0, z = 0, w = 0;
  friend bool operator==(Vector4 a, Vector4 b) = default;
};

// A colour with components from 0 to 1.
struct Color {
  // Unlike the vectors, which start at zero, a default colour is opaque white.
  float r = 1, g = 1, b = 1, a = 1;
  friend bool operator==(Color, Color) = default;
  // A colour from 8-bit components, as the look tables give them.
  static constexpr Color FromBytes(int r, int g, int b, int a) {
    // The float divisor keeps the fraction: 51 gives 0.2 and 255 gives 1. Nothing is clamped, so
    // 510 would give 2.
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
  }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color White() { return {1, 1, 1, 1}; }
};

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  // Compares the four stored numbers, so two empty rectangles at different positions differ.
  friend bool operator==(Rect, Rect) = default;
};

}  // namespace engine
