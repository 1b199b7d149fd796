/*
 * Each vector is formatted in a fixed stack buffer that snprintf never overruns: longer text is
 * cut short.
 */
#include "engine/math/math_text.h"

#include <cstdio>

namespace engine {

std::string ToString(Vector2 v) {
  char text[64];
  std::snprintf(text, sizeof text, "(%.2f, %.2f)", v.x, v.y);
  return text;
}

std::string ToString(Vector3 v) {
  char text[96];
  std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", v.x, v.y, v.z);
  return text;
}

}  // namespace engine
