// The base of components that react to the toggle control on their object.
//
// When created it takes the toggle and the rectangle of its object, connects OnValueChanged (the
// subclass's override) to the toggle's value changes, lets an animator on the object run on real
// time (so the toggle animates while the game is paused) and, with center_pivot, moves the pivot
// to the middle without moving the element, so scale animations grow from the centre.
//
//   class SoundToggle : public Kelvo::ToggleButton {
//     void OnValueChanged(bool val) override { AudioController::Mute(!val); }
//   };
//   sound->SetToggle(true);  // the toggle reports the change to OnValueChanged
#pragma once

#include "engine/objects/component.h"
#include "engine/objects/object.h"
#include "engine/objects/transform.h"
#include "engine/ui/selectable.h"

namespace Kelvo {

class ToggleButton : public engine::Component {
 public:
  engine::Handle<engine::Toggle> toggle;
  engine::Handle<engine::RectTransform> rectTransform;
  // Re-centre the element's pivot when created (a scene setting).
  bool center_pivot = true;

  // Sets the toggle's state; the toggle then reports a change to OnValueChanged.
  void SetToggle(bool param);

 protected:
  // The creation step; a derived toggle may replace it and call it. An object without a toggle
  // is logged and gets no connection.
  void Awake() override;
  // Hears the toggle's new state.
  virtual void OnValueChanged(bool val) = 0;
};

}  // namespace Kelvo
