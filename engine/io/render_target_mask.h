// Cuts holes in its object's sprite where a render target is painted: the sprite shows only where
// the target is clear, so a finger that paints the target with a brush rubs the sprite away.
//
// The target is stretched over the sprite's box, its pixel (0, 0) at the box's lower-left corner
// (nearest pixel); a painted pixel of opacity a leaves the sprite 1 − a of its own. Without a
// target, or while the mask is disabled, the sprite is drawn whole. The target is shared: its
// owner keeps painting it, and every frame drawn shows it as it stands.
//
//   auto target = std::make_shared<engine::RenderTexture>(150, 60);
//   dust->AddComponent<engine::RenderTargetMask>()->target = target;
//   target->DrawQuad(..., brush, ...);   // the next frame shows the hole
#pragma once

#include <memory>

#include "engine/io/render_texture.h"
#include "engine/objects/cloneable.h"

namespace engine {

class RenderTargetMask : public Cloneable<RenderTargetMask> {
 public:
  std::shared_ptr<const RenderTexture> target;
};

}  // namespace engine
