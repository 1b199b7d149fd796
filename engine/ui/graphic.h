// Visible user-interface elements: coloured images and texts, and the mask that clips children.
//
// Headless nothing is drawn; the components keep what a drawing would use, so the game and its
// tests can read what a screen shows.
//
//   Text* text = go->AddComponent<Text>();
//   text->text = "Play";
//   text->alignment = TextAnchor::MiddleCenter;
#pragma once

#include <memory>
#include <string>

#include "engine/font.h"
#include "engine/math/math.h"
#include "engine/objects/cloneable.h"
#include "engine/objects/component.h"
#include "engine/objects/tinted.h"
#include "engine/objects/watched.h"
#include "engine/picture.h"

namespace engine {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

// Its `color` (Tinted) is what it shows.
class Graphic : public Component, public Tinted {
 public:
  // Whether taps can hit this graphic (Watched: engine/objects/watched.h).
  Watched<bool> raycastTarget = true;
};

class Image : public Cloneable<Image, Graphic> {
 public:
  enum class Type { Simple, Sliced, Filled };

  // The sprite's resource name; empty draws a plain rectangle in `color`.
  std::string sprite;
  // A picture made at run time, drawn over the rectangle in place of its colour (which still
  // sets its opacity); none for a packaged sprite.
  std::shared_ptr<const Picture> picture;
  Type type = Type::Simple;
  // The share of a Filled image that is drawn, from 0 to 1.
  float fillAmount = 1;
  // Whether a Mask above clips it.
  bool maskable = true;
};

class Text : public Cloneable<Text, Graphic> {
 public:
  std::string text;
  std::shared_ptr<Font> font;
  int fontSize = 14;
  // Whether the size shrinks from fontSize so the text fits its rectangle, never below
  // resizeTextMinSize; a text that does not fit even at that size is cut after its last whole
  // letter that fits.
  bool resizeTextForBestFit = false;
  int resizeTextMinSize = 1;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool supportRichText = true;
};

// Clips the children to the shape of the graphic on the same object.
class Mask : public Cloneable<Mask> {
 public:
  // Whether that graphic itself is drawn too.
  bool showMaskGraphic = true;
};

}  // namespace engine
