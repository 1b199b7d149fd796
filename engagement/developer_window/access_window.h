// The access-code window of the developer window: a PIN field, "Enter" and "Cancel" on a canvas
// "AccessWindow". The right code calls the success action with the scene to go back to; a wrong
// one does nothing, and so does every entry when the expected code is empty; Cancel switches
// back to that scene.
//
//   HiddenInformation::AccessWindow window(code, &HiddenInformation::ShowWindow, "MainMenu", true);
#pragma once

#include <memory>
#include <string>

#include "engagement/developer_window/hidden_information.h"
#include "engine/objects/object.h"
#include "engine/ui/input_field.h"
#include "framework/ui/canvas_constructor.h"

namespace Kelvo {

class HiddenInformation::AccessWindow : public CanvasConstructor {
 public:
  using Success = void (*)(const std::string& backToSceneName);

  AccessWindow(std::string password, Success onSuccses, std::string backToSceneName,
               bool destroyWindowOnSuccses);

  // Checks the field's text.
  // Lets the window's canvas keep `self` (this window) for as long as it stands.
  void Keep(std::shared_ptr<AccessWindow> self);
  void CheckValidPassword();
  void CheckValidPassword(const std::string& text);
  void DestroyWindow();
  // Cancel: back to the scene that was replaced.
  void LoadFirstScene();

  Success OnSuccses = nullptr;
  engine::Handle<engine::InputField> passwordInput;
  std::string targetValue;
  bool destroyWindowOnSuccses = false;
  std::string backToSceneName;

 private:
  // Builds the canvas first, so that the base panel can hang from it.
  static engine::Transform* MakeCanvas();

  engine::Handle<engine::GameObject> canvas_;
};

}  // namespace Kelvo
