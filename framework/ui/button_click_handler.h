// The base of components that react to the user-interface button on their object.
//
// When created it connects OnButtonClick (the subclass's override) to the button's click
// listeners, switches an animator on the object to real-time updates (so the button animates
// while the game is paused) and, with center_pivot, moves the element's pivot to its middle
// without moving it, so scale animations grow from the centre.
//
//   class PauseButton : public Kelvo::ButtonClickHandler {
//     void OnButtonClick() override { PauseManager::SetPause(pause); }
//   };
#pragma once

#include "engine/objects/component.h"
#include "engine/objects/object.h"
#include "engine/objects/transform.h"
#include "engine/ui/selectable.h"

namespace Kelvo {

class ButtonClickHandler : public engine::Component {
 public:
  // Re-centre the element's pivot when created (a scene setting).
  bool center_pivot = true;
  engine::Handle<engine::Button> button;
  engine::Handle<engine::RectTransform> rectTransform;

 protected:
  // Takes the button and the rectangle of the object and connects the button. An object without
  // a button is logged and gets no connection.
  void Awake() override;
  virtual void OnButtonClick() = 0;
};

}  // namespace Kelvo
