// A text box the player types into, shown through a Text child.
//
//   InputField* field = go->AddComponent<InputField>();
//   field->textComponent = caption;
//   field->onEndEdit.AddListener(Callback<void(std::string)>(this, &NameForm::OnName));
#pragma once

#include <string>

#include "engine/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine {

class InputField : public Cloneable<InputField, Selectable> {
 public:
  Handle<Text> textComponent;
  std::string text;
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
