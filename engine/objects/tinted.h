// A component that shows a colour, seen from the engine's core: the animator's colour curves set
// the colour of user-interface graphics through it without reaching up to their layer.
//
//   if (auto* tinted = engine::ComponentAs<engine::Tinted>(component)) tinted->color.g = 0.5f;
#pragma once

#include "engine/math/math.h"

namespace engine {

class Tinted {
 public:
  // Red, green, blue and opacity, each from 0 to 1.
  Color color = Color::White();

 protected:
  Tinted() = default;
  Tinted(const Tinted&) = default;
  Tinted& operator=(const Tinted&) = default;
  virtual ~Tinted() = default;
};

}  // namespace engine
