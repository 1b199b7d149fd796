/*
 * Queues boxes and buttons for this frame's picture and answers a button at once, from the
 * pointer's state at the call.
 */
#include "engine/gui.h"

#include "engine/device.h"
#include "engine/input.h"

namespace engine {

void Gui::Box(Rect rect, std::string text) {
  elements_.push_back({GuiElement::Kind::Box, rect, color, std::move(text)});
}

bool Gui::Button(Rect rect, std::string text) {
  elements_.push_back({GuiElement::Kind::Button, rect, color, std::move(text)});
  const Input& input = Input::Current();
  if (!input.GetMouseButtonUp(0))
    return false;
  // The pointer counts from the lower-left corner, the rectangle from the upper-left.
  const Vector2 pointer = input.mousePosition();
  // On a screen 1080 high, a pointer at y 1060 becomes 20, inside a button spanning 0 to 50. The
  // right and lower edges are outside, so adjoining buttons never both answer.
  const float x = pointer.x, y = static_cast<float>(Screen::height()) - pointer.y;
  return x >= rect.x && x < rect.x + rect.width && y >= rect.y && y < rect.y + rect.height;
}

void Gui::RunDrawers() {
  if (OnGUI)
    OnGUI.Invoke();
}

}  // namespace engine
