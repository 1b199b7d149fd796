// Fields whose changes are counted, so that an answer worked out from many of them can be kept
// until one changes.
//
// The pointer resting over the screen meets the same element or collider frame after frame unless
// something under it moved, was switched, made or destroyed, or a setting that decides taps
// changed. The fields that decide it are Watched: each reads and writes as the value it holds, and
// a write that changes the value counts one more change of its kind (engine/objects/
// change_counts.h): LayoutChanges for the settings of taps, RectChanges for the rectangles
// (engine/objects/transform.h, RectTransform). A transform's local
// placement is held the same way by its own kind (PlacementVector, engine/objects/transform.h),
// which counts PlacementChanges and also tells the transform.
//
//   rect->anchoredPosition = {0, 40};          // counted
//   rect->anchoredPosition.y += 10;            // counted
//   rect->anchoredPosition.y += 0;             // the same value: not counted
#pragma once

#include <bit>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/math/math.h"
#include "engine/objects/change_counts.h"

namespace engine {

// Whether a write changes what is held. Numbers with a fraction are told apart bit for bit: 0 and
// -0 compare equal yet place and turn differently, and a NaN written again over itself holds what
// it held.
template <class T>
bool Differs(const T& held, const T& value) {
  if constexpr (std::is_same_v<T, float>)
    return std::bit_cast<uint32_t>(held) != std::bit_cast<uint32_t>(value);
  else if constexpr (std::is_same_v<T, double>)
    return std::bit_cast<uint64_t>(held) != std::bit_cast<uint64_t>(value);
  else
    return !(held == value);
}

// A number, a switch or a choice whose changes are counted.
template <class T, class Changes = LayoutChanges>
class Watched {
 public:
  constexpr Watched() = default;
  constexpr Watched(T value) : value_(value) {}  // NOLINT: reads as the value it holds
  Watched(const Watched&) = default;
  Watched& operator=(const Watched& other) { return *this = other.value_; }
  Watched& operator=(T value) {
    if (Differs(value_, value))
      CountChange();
    value_ = value;
    return *this;
  }
  operator T() const { return value_; }  // NOLINT: reads as the value it holds
  T get() const { return value_; }

  template <class U>
  Watched& operator+=(U d) {
    return *this = static_cast<T>(value_ + d);
  }
  template <class U>
  Watched& operator-=(U d) {
    return *this = static_cast<T>(value_ - d);
  }
  template <class U>
  Watched& operator*=(U f) {
    return *this = static_cast<T>(value_ * f);
  }
  template <class U>
  Watched& operator/=(U f) {
    return *this = static_cast<T>(value_ / f);
  }
  Watched& operator++() { return *this = static_cast<T>(value_ + 1); }
  Watched& operator--() { return *this = static_cast<T>(value_ - 1); }

 private:
  // A kind of change may be told which field changed, as a transform's placement is.
  void CountChange() const {
    if constexpr (requires { Changes::Count(*this); })
      Changes::Count(*this);
    else
      Changes::Count();
  }

  T value_{};
};

// A vector whose changes are counted, component by component.
template <class Changes>
class Watched<Vector2, Changes> {
 public:
  Watched() = default;
  Watched(Vector2 v) : x(v.x), y(v.y) {}  // NOLINT: reads as the value it holds
  Watched(const Watched&) = default;
  Watched& operator=(const Watched& other) { return *this = other.get(); }
  Watched& operator=(Vector2 v) {
    x = v.x;
    y = v.y;
    return *this;
  }
  operator Vector2() const { return get(); }  // NOLINT: reads as the value it holds
  Vector2 get() const { return {x.get(), y.get()}; }
  float magnitude() const { return get().magnitude(); }
  Watched& operator+=(Vector2 d) { return *this = get() + d; }
  Watched& operator-=(Vector2 d) { return *this = get() - d; }

  Watched<float, Changes> x, y;
};

template <class Changes>
class Watched<Vector3, Changes> {
 public:
  Watched() = default;
  Watched(Vector3 v) : x(v.x), y(v.y), z(v.z) {}  // NOLINT: reads as the value it holds
  Watched(const Watched&) = default;
  Watched& operator=(const Watched& other) { return *this = other.get(); }
  Watched& operator=(Vector3 v) {
    x = v.x;
    y = v.y;
    z = v.z;
    return *this;
  }
  operator Vector3() const { return get(); }  // NOLINT: reads as the value it holds
  Vector3 get() const { return {x.get(), y.get(), z.get()}; }
  float magnitude() const { return get().magnitude(); }
  Watched& operator+=(Vector3 d) { return *this = get() + d; }
  Watched& operator-=(Vector3 d) { return *this = get() - d; }

  Watched<float, Changes> x, y, z;
};

// A text whose changes are counted; read as the string it holds, without a copy.
template <class Changes>
class Watched<std::string, Changes> {
 public:
  Watched() = default;
  Watched(const char* text) : text_(text) {}             // NOLINT: reads as the value it holds
  Watched(std::string text) : text_(std::move(text)) {}  // NOLINT: reads as the value it holds
  Watched(const Watched&) = default;
  Watched& operator=(const Watched& other) { return *this = other.text_; }
  Watched& operator=(const char* text) { return *this = std::string(text); }
  Watched& operator=(std::string text) {
    if (text != text_)
      Changes::Count();
    text_ = std::move(text);
    return *this;
  }
  operator const std::string&() const { return text_; }  // NOLINT: reads as the value it holds
  const std::string& get() const { return text_; }
  friend bool operator==(const Watched& a, std::string_view b) { return a.text_ == b; }

 private:
  std::string text_;
};

}  // namespace engine
