// A renderer that draws by sorting layer and order: a sprite or a world text. Depth sorting
// moves whole characters, made of both, so it holds either behind one face.
//
//   for (SortedRenderer renderer : SortedRenderer::Under(character))
//     renderer.set_sortingOrder(renderer.sortingOrder() + 20);
#pragma once

#include <string>
#include <vector>

#include "engine/objects/game_object.h"
#include "engine/objects/object.h"
#include "engine/objects/sprite_renderer.h"
#include "engine/objects/text_mesh.h"

namespace Bomsel {

class SortedRenderer {
 public:
  SortedRenderer() = default;
  SortedRenderer(engine::SpriteRenderer* sprite) : sprite_(sprite) {}
  SortedRenderer(engine::TextMesh* text) : text_(text) {}

  // Every sprite and world text on `root` and under it, inactive ones included: the sprites in
  // hierarchy order, then the texts.
  static std::vector<SortedRenderer> Under(const engine::GameObject& root);

  // The renderer still exists.
  explicit operator bool() const { return sprite_ || text_; }

  // 0 and "" once the renderer is gone; setting a gone one's order changes nothing.
  int sortingOrder() const;
  void set_sortingOrder(int order);
  std::string sortingLayerName() const;

 private:
  // Calls `act` with the live renderer, if any.
  template <class Act>
  void Visit(Act act) const {
    if (engine::SpriteRenderer* sprite = sprite_.get())
      act(*sprite);
    else if (engine::TextMesh* text = text_.get())
      act(*text);
  }

  engine::Handle<engine::SpriteRenderer> sprite_;
  engine::Handle<engine::TextMesh> text_;
};

}  // namespace Bomsel
