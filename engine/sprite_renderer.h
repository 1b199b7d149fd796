// A sprite as this engine draws it: a box of one colour and size at its object's place, on a
// named sorting layer (engine/objects/sorting_layers.h) and at an order within that layer.
//
// There are no pictures: the colour and size stand for the artwork, and `sprite` names the picture
// shown. The box is centred on the object's position, sized by `size` times the object's scale;
// on screen it is drawn with the picture's name, or the object's name when it names none. Copies
// of its object (engine/objects/clone.h) show the same. Later layers draw over earlier ones; within
// a layer a higher order draws over a lower one, and on equal orders the renderer made later is on
// top.
//
//   auto* sprite = go->AddComponent<engine::SpriteRenderer>();
//   sprite->color = {0.9f, 0.6f, 0.2f, 1};
//   sprite->size = {2, 3};
//   sprite->sortingLayerName = "up2";
//   sprite->sortingOrder += 40;
//   sprite->sprite = "n7";   // a score digit, drawn with its name
#pragma once

#include <string>

#include "engine/math/math.h"
#include "engine/objects/cloneable.h"

namespace engine {

class SpriteRenderer : public Cloneable<SpriteRenderer> {
 public:
  // Red, green, blue and opacity, each from 0 to 1.
  Color color = Color::White();
  // The name of the picture shown ("n7", "redOn"); empty for a plain box.
  std::string sprite;
  // Width and height in world units, before the object's scale.
  Vector2 size = {1, 1};
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;

  // The world-space box that holds the sprite (turned with its object, the box around it),
  // with x and y at its lower-left corner.
  Rect bounds() const;
};

}  // namespace engine
