// Pins an object to an edge of the screen when it is made, whatever the screen's aspect: the
// screen's lower-left corner as the main camera shows it gives the left edge's x and the bottom
// edge's y, the camera standing at x 0.
//
//   side        new x                              new y
//   Left        the left edge                      its own
//   Right       the right edge (minus the left)    its own
//   Center      the left edge                      the bottom edge
//   Top         its own                            the top edge (minus the bottom)
//   LeftOffScene   the left edge less the offset   its own
//   RightOffScene  the right edge plus the offset  its own
//
// The offset is how far `Delta` stands from the object in x, so an object off the screen keeps
// its distance beyond the edge. The depth stays the object's own.
//
//   auto* pin = corner->AddComponent<volleyball::Border>();
//   pin->Side = volleyball::Border::BorderSide::Right;
#pragma once

#include "engine/objects/component.h"
#include "engine/objects/game_object.h"
#include "engine/objects/object.h"

namespace volleyball {

class Border : public engine::Component {
 public:
  enum class BorderSide {
    Left = 0,
    Right = 1,
    Center = 2,
    Top = 3,
    LeftOffScene = 4,
    RightOffScene = 5
  };

  BorderSide Side = BorderSide::Left;
  engine::Handle<engine::GameObject> Delta;

 protected:
  void Awake() override;
};

}  // namespace volleyball
