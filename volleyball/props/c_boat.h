// The sailing boat: it crosses the sea to one end of its range in 16 to 23 s, turns about and
// sails back, for as long as the scene runs.
#pragma once

#include "engine/objects/component.h"
#include "story/ingame/bounders.h"

namespace volleyball {

class C_Boat : public engine::Component {
 public:
  enum class Side { Right, Left };

  // The end it sails to next.
  Side side = Side::Right;
  Bomsel::Bounders bounds;

  // One leg of the crossing.
  void f_Move();
  // Turns the boat to face the other way.
  void f_Rotate();

 protected:
  void Start() override { f_Move(); }
};

}  // namespace volleyball
