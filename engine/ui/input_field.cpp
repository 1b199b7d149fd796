/*
 * Stores the allowed characters and updates the caption, if there is one, before raising the
 * events, so listeners find both current.
 */
#include "engine/ui/input_field.h"

namespace engine {

void InputField::Enter(std::string_view typed) {
  if (!AcceptsPress())
    return;
  text.clear();
  for (char c : typed) {
    // Outside Standard, "1a2" is kept as "12".
    const bool digit = c >= '0' && c <= '9';
    if (contentType == ContentType::Standard || digit)
      text += c;
  }
  if (Text* shown = textComponent.get())
    shown->text = Shown();
  onValueChanged.Invoke(text);
  onEndEdit.Invoke(text);
}

std::string InputField::Shown() const {
  return inputType == InputType::Password ? std::string(text.size(), '*') : text;
}

}  // namespace engine
