// What one frame shows, read from the engine's state: boxes and texts in drawing order, the
// first beneath. The painter turns the list into pixels; tests and the benchmark read it too.
//
// The world comes first, as the main camera shows it, over the camera's background colour:
// every enabled sprite (a box of its colour with its object's name) and text mesh, sorted by
// sorting layer, then order in the layer, then creation. Then the user-interface canvases drawn
// in screen space, over the world, from the lowest sorting order up (equal orders in creation
// order): in each, parents under children and earlier siblings under later ones. An image is a
// box of its colour (a filled image as much of it as is filled) with its object's name, a text
// is its text in its rectangle (an image with a run-time picture is that picture); canvas groups
// fade their branches, a mask clips its branch to its rectangle. World-space canvases are not
// drawn. Without a main camera the world is not drawn and the background is black. Last come the
// frame's immediate-mode boxes and buttons (engine/gui.h), each a box of its colour under its
// caption.
//
//   engine::DrawList frame = engine::CollectDrawList();
//   surface.Paint(frame);
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/ui/graphic.h"

namespace engine {

struct DrawItem {
  enum class Kind { Box, Text };
  Kind kind = Kind::Box;
  // Screen pixels from the lower-left corner.
  Rect rect;
  Color32 color;
  // A box's object name (written in its upper-left corner), or what a text says.
  std::string text;
  // A text's line height in pixels; with `best_fit` it shrinks until the text fits the rectangle.
  int font_size = 14;
  bool best_fit = false;
  // Whether a text breaks its lines at the rectangle's width (world texts break only at line
  // ends).
  bool wrap = true;
  TextAnchor alignment = TextAnchor::MiddleCenter;
  // Where a mask above lets the item show.
  bool clipped = false;
  Rect clip;
  // A box's run-time picture, drawn scaled over it (with the colour's opacity), without a label.
  std::shared_ptr<const Picture> picture;
};

struct DrawList {
  // The screen's size in pixels.
  int width = 0;
  int height = 0;
  Color32 background = {0, 0, 0, 255};
  std::vector<DrawItem> items;
};

// The running engine's frame as it stands now.
DrawList CollectDrawList();

// A colour from 0 to 1 in 8-bit components (clamped, rounded).
Color32 ToColor32(Color color);

}  // namespace engine
