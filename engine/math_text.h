// The text form of vectors in log lines: each component with two decimals, in parentheses.
//
//   engine::Log::Info("target " + engine::ToString(engine::Vector3{1, -2.5f, 0}));
//   // "target (1.00, -2.50, 0.00)"
#pragma once

#include <string>

#include "engine/math/math.h"

namespace engine {

std::string ToString(Vector2 v);
std::string ToString(Vector3 v);

}  // namespace engine
