/*
 * Turns left clicks into presses, which raise the element's event if it accepts them. A toggle's
 * press goes through set_isOn, so taps and scripts notify alike.
 */
#include "engine/ui/selectable.h"

namespace engine {

void Button::Press() {
  if (AcceptsPress())
    onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button == PointerEventData::InputButton::Left)
    Press();
}

void Button::RemapReferences(const CloneMap& map) {
  Selectable::RemapReferences(map);
  map.DropInnerListeners(onClick);
}

void Toggle::RemapReferences(const CloneMap& map) {
  Selectable::RemapReferences(map);
  map.Remap(graphic);
  map.DropInnerListeners(onValueChanged);
}

void Toggle::set_isOn(bool value) {
  if (is_on_ == value)
    return;
  // Stored before the event, so a listener reads the new state and setting the same value again
  // ends the recursion.
  is_on_ = value;
  onValueChanged.Invoke(value);
}

void Toggle::Press() {
  if (AcceptsPress())
    set_isOn(!is_on_);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button == PointerEventData::InputButton::Left)
    Press();
}

}  // namespace engine
