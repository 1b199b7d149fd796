// A positioning component of the match that puts its object at a world point and, after a
// while, calls its Disable(), which does nothing, as Enable() does not; CloseTo() answers false.
//
//   helper->SetInPos({2, 1, 0}, 0.5f);
#pragma once

#include "engine/math/math.h"
#include "engine/objects/component.h"

namespace volleyball {

class PosHelper : public engine::Component {
 public:
  // Moves the object to the world point `pos`; `onTime` seconds of game time later, Disable().
  void SetInPos(engine::Vector3 pos, float onTime);
  void Enable() {}
  void Disable() {}
  bool CloseTo(engine::Vector3) const { return false; }
};

}  // namespace volleyball
