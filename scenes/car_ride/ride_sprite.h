// A picture the ride shows on a sprite renderer: its name and the colour that stands for it.
//
//   ShowSprite(button.get(), redOn);   // the roof button lit
//   ShowNoSprite(tens.get());          // a score below 10 has no tens digit
#pragma once

#include <string>

#include "engine/math/math.h"
#include "engine/objects/sprite_renderer.h"

namespace Bomsel {

struct RideSprite {
  std::string name;
  engine::Color color = engine::Color::White();
};

// Shows `sprite` on `renderer` (which may be null).
inline void ShowSprite(engine::SpriteRenderer* renderer, const RideSprite& sprite) {
  if (!renderer)
    return;
  renderer->sprite = sprite.name;
  renderer->color = sprite.color;
  renderer->set_enabled(true);
}

inline void ShowNoSprite(engine::SpriteRenderer* renderer) {
  if (!renderer)
    return;
  renderer->sprite.clear();
  renderer->set_enabled(false);
}

}  // namespace Bomsel
