// The look of a pressed button, laid over the button: shown when the button is clicked, its
// animator plays the press, and the look hides itself as soon as the press has played, so it
// never stays behind once its button has gone (the age buttons hide as the book's page turns).
//
//   auto* look = press->AddComponent<Bomsel::PressLook>();
//   look->pressedState = "Pressed";   // the animator's state after the press
#pragma once

#include <string>

#include "engine/objects/component.h"

namespace Bomsel {

class PressLook : public engine::Component {
 public:
  // The state the object's animator enters when the press has played.
  std::string pressedState = "Pressed";

 protected:
  void LateUpdate() override;
};

}  // namespace Bomsel
