// A receiver of the wipe game's touches (scenes/scene11/input_manager.h): the touch dispatcher
// calls one of these for each phase of the first touch, with its point in the world. A receiver
// with `focus` set hears touches through the dispatcher's focus list only; one without hears a
// touch only when it lands on its 2D collider. Each returns whether it handled the touch; the
// base handles nothing.
//
//   class Rubber : public Bomsel::InputBase {
//     bool OnTouchMove(engine::Vector2 point) override { Rub(point); return true; }
//   };
#pragma once

#include "engine/math/math.h"
#include "engine/objects/component.h"

namespace Bomsel {

class InputBase : public engine::Component {
 public:
  // A scene setting; nothing changes it in play.
  bool focus = false;

  bool IsFocused() const { return focus; }

  virtual bool OnTouchDown(engine::Vector2 point);
  virtual bool OnTouchUp(engine::Vector2 point);
  virtual bool OnTouchMove(engine::Vector2 point);
  virtual bool OnTouchExit(engine::Vector2 point);
};

}  // namespace Bomsel
