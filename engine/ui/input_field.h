// A text box the player types into, shown through a Text child.
//
// What may be typed follows the content type (a PIN keeps digits only); a password field shows a
// "*" for each character it holds. Typing reaches the field through Enter (a script's `type`
// command, say): the characters allowed replace the text, then the edit ends.
//
//   InputField* field = go->AddComponent<InputField>();
//   field->textComponent = caption;
//   field->onEndEdit.AddListener(Callback<void(std::string)>(this, &NameForm::OnName));
//   field->Enter("Tamsi");
#pragma once

#include <string>
#include <string_view>

#include "engine/objects/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine {

class InputField : public Cloneable<InputField, Selectable> {
 public:
  enum class ContentType { Standard, IntegerNumber, Pin };
  enum class InputType { Standard, Password };

  // Types `typed` as the player's whole entry and ends the edit: the text becomes the characters
  // the content type allows, onValueChanged and onEndEdit are raised with it. Nothing while the
  // field cannot be edited (inactive or not interactable).
  void Enter(std::string_view typed);
  // The text as the field shows it.
  std::string Shown() const;

  Handle<Text> textComponent;
  std::string text;
  ContentType contentType = ContentType::Standard;
  InputType inputType = InputType::Standard;
  // Raised with the text after each edit, and once more when editing ends.
  UIEvent<std::string> onValueChanged;
  UIEvent<std::string> onEndEdit;

 protected:
  void RemapReferences(const CloneMap& map) override {
    Selectable::RemapReferences(map);
    map.Remap(textComponent);
    map.DropInnerListeners(onValueChanged);
    map.DropInnerListeners(onEndEdit);
  }
};

}  // namespace engine
