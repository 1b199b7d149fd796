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

void Toggle::set_isOn(bool value) {
  if (is_on_ == value)
    return;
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
