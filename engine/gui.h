// Immediate-mode drawing for development aids: boxes and buttons asked for during a frame are
// drawn over everything else in that frame's picture, then forgotten. Rectangles are in screen
// pixels from the upper-left corner, y downwards; each element takes the colour set when it was
// asked for. Drawers subscribed to OnGUI are called once a frame, just before the frame is drawn
// (also headless, so their buttons answer), in the order subscribed.
//
//   engine::Gui& gui = engine::Gui::Current();
//   gui.OnGUI += engine::Callback<void()>(this, &Mock::Draw);
//   void Mock::Draw() {
//     engine::Gui::Current().color = {1, 0, 0, 0.5f};
//     if (engine::Gui::Current().Button({0, 0, 320, 50}, "Close")) Close();
//   }
#pragma once

#include <string>
#include <vector>

#include "engine/current.h"
#include "engine/event.h"
#include "engine/math/math.h"

namespace engine {

struct GuiElement {
  enum class Kind { Box, Button };
  Kind kind = Kind::Box;
  Rect rect;  // screen pixels from the upper-left corner, y downwards
  Color color;
  std::string text;
};

class Gui {
 public:
  // The running engine's Gui.
  static Gui& Current() { return engine::Current<Gui>::Get(); }

  // The colour of the elements asked for from now on.
  Color color = Color::White();
  // Raised once a frame before the frame is drawn.
  Event<void()> OnGUI{EventOptions{.log_prefix = "OnGUI"}};

  // A box with a caption.
  void Box(Rect rect, std::string text);
  // A button with a caption; true in the frame the primary pointer is released over it.
  bool Button(Rect rect, std::string text);

  // This frame's elements, first beneath.
  const std::vector<GuiElement>& elements() const { return elements_; }
  // The frame loop's share: the drawers before drawing, and forgetting the frame after it.
  void RunDrawers();
  void EndFrame() { elements_.clear(); }

 private:
  std::vector<GuiElement> elements_;
};

}  // namespace engine
