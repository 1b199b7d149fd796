// What one frame shows, read from the engine's state: boxes and texts in drawing order, the
// first beneath. The painter turns the list into pixels; tests and the benchmark read it too.
//
// The world comes first, as the main camera shows it, over the camera's background colour:
// every enabled sprite and text mesh, sorted by sorting layer, then order in the layer, then
// creation. A sprite whose picture is packaged (Resources::LoadPicture) is that picture scaled to
// its box and tinted by its colour; any other is a box of its colour with its object's name and
// its picture's name, shaded by that name (engine/render/picture_shade.h); either is cut away
// where its render-target mask is painted. Then the
// user-interface canvases drawn in screen space, over the world, from the lowest sorting order up
// (equal orders in creation order): in each, parents under children and earlier siblings under
// later ones. An image is its picture (made at run time, or packaged under its sprite's name)
// tinted by its colour, or else a box of its colour with its object's name and its sprite's name,
// shaded by that name (a filled image as much of either as is filled); a text is its text in its
// rectangle; canvas groups fade their branches, a mask clips its branch to its rectangle.
// World-space canvases are not drawn. Without a main camera the world is not drawn and the
// background is black. Last come the frame's immediate-mode boxes and buttons (engine/gui.h), each
// a box of its colour under its caption.
//
//   engine::DrawList frame = engine::CollectDrawList();
//   surface.Paint(frame);
//
// Each item names what it was drawn for (`source`), so a check can tell whose box covers whose
// (app/screen_check.h). A window keeps one list and refills it each frame
// (CollectDrawList(frame)): a frame like the last one is then collected without allocating, its
// items' texts and the sorting's working space reused.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/io/render_texture.h"
#include "engine/math/math.h"
#include "engine/objects/component.h"
#include "engine/objects/object.h"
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
  // The name of the picture a box stands for (a sprite's, an image's sprite), or empty. Without
  // a picture file the box is shaded by it and writes it under its object's name.
  std::string picture_name;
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
  // A box's picture, drawn scaled over it and tinted by its colour (opacity included), without a
  // label.
  std::shared_ptr<const Picture> picture;
  // A sprite's render-target mask (engine/io/render_target_mask.h): where it is painted, the box
  // or picture is cut away.
  std::shared_ptr<const RenderTexture> mask;
  // What it is drawn for: the sprite renderer, text mesh, image or text; none for the frame's
  // immediate-mode boxes and captions.
  Handle<const Component> source;
};

class Canvas;

struct DrawList {
  // The screen's size in pixels.
  int width = 0;
  int height = 0;
  Color32 background = {0, 0, 0, 255};
  std::vector<DrawItem> items;

  // Working space of the collection, kept with the list so that refilling it reuses it.
  struct Kept {
    // The world's items in the order they were met, and the order they are drawn in.
    std::vector<DrawItem> world;
    struct WorldOrder {
      int layer;
      int order;
      size_t index;  // in `world`
    };
    std::vector<WorldOrder> world_order;
    struct CanvasOrder {
      const Canvas* canvas;
      size_t index;  // in the order the canvases were met
    };
    std::vector<CanvasOrder> canvases;
  } kept;
};

// The running engine's frame as it stands now.
DrawList CollectDrawList();
// The same, written over `list`, whose storage is reused.
void CollectDrawList(DrawList& list);

// A colour from 0 to 1 in 8-bit components (clamped, rounded).
Color32 ToColor32(Color color);

}  // namespace engine
