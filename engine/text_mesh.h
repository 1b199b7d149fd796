// A text in the world: a line (or lines) of text at its object's place, drawn in the sorting
// order of sprites (engine/objects/sprite_renderer.h).
//
// The text is centred on the object's position; `characterSize` is the height of one line in
// world units, times the object's scale.
//
//   auto* number = go->AddComponent<engine::TextMesh>();
//   number->text = "12";
//   number->color = {255, 255, 255, 255};
//   number->sortingOrder = 200;
#pragma once

#include <string>

#include "engine/math/math.h"
#include "engine/objects/cloneable.h"

namespace engine {

class TextMesh : public Cloneable<TextMesh> {
 public:
  std::string text;
  Color32 color = {255, 255, 255, 255};
  // The height of one line in world units, before the object's scale.
  float characterSize = 0.5f;
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;
};

}  // namespace engine
