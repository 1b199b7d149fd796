/*
 * Turns a pointer movement into one of four directions by comparing its angle with 45 degrees,
 * after the distance tests pick which rule applies.
 */
#include "scenes/scene10/swipe.h"

#include <cmath>

namespace Bomsel {
namespace {

constexpr float kPi = 3.1415927f;
// A movement counts once it passes this many pixels.
constexpr float kReach = 20;

}  // namespace

float GetAngle(engine::Vector2 from, engine::Vector2 to) {
  const float dx = to.x - from.x;
  const float dy = to.y - from.y;
  // A vertical movement is answered before the division, so dy / dx never divides by 0.
  if (dx == 0)
    return dy > 0 ? 90.0f : (dy < 0 ? -90.0f : 0.0f);
  return std::atan(dy / dx) * 180 / kPi;
}

SwipeDirection SwipeOf(engine::Vector2 from, engine::Vector2 to) {
  using enum SwipeDirection;
  const float dx = to.x - from.x;
  const float dy = to.y - from.y;
  const float a = GetAngle(from, to);
  if (dx > kReach) {
    if (a > -45 && a < 45)
      return right;
    return a >= 45 ? up : down;
  }
  // With dx negative the slope's sign is reversed: dx -30 and dy 40 give about -53 degrees, which
  // is up here but down in the branch above.
  if (dx < -kReach) {
    if (a > -45 && a < 45)
      return left;
    return a >= 45 ? down : up;
  }
  if (dy > kReach) {
    if (dx > 0) {
      if (a > 45 && a <= 90)
        return up;
      if (a >= -45 && a <= 45)
        return right;
    } else if (dx < 0) {
      if (a >= -89 && a < -45)
        return up;
      if (a >= -45)
        return left;
    }
    return none;
  }
  if (dy < -kReach) {
    if (dx > 0) {
      if (a > -89 && a < -45)
        return down;
      if (a >= -45)
        return right;
    } else if (dx < 0) {
      if (a > 45 && a < 89)
        return down;
      if (a <= 45)
        return left;
    }
  }
  return none;
}

}  // namespace Bomsel
