/*
 * Gathers sprites and texts into one list and routes every read and write through Visit, which
 * picks whichever handle is live. Copies of a SortedRenderer refer to the same engine renderer, so
 * a write through one shows in all.
 */
#include "story/sorting/sorted_renderer.h"

namespace Bomsel {

std::vector<SortedRenderer> SortedRenderer::Under(const engine::GameObject& root) {
  std::vector<SortedRenderer> found;
  for (engine::SpriteRenderer* sprite : root.GetComponentsInChildren<engine::SpriteRenderer>(true))
    found.emplace_back(sprite);
  for (engine::TextMesh* text : root.GetComponentsInChildren<engine::TextMesh>(true))
    found.emplace_back(text);
  return found;
}

int SortedRenderer::sortingOrder() const {
  int order = 0;
  // The generic lambda is compiled for both renderer types, so each must have a sortingOrder
  // field. With no live renderer it isn't called and the 0 above is returned.
  Visit([&](const auto& renderer) { order = renderer.sortingOrder; });
  return order;
}

void SortedRenderer::set_sortingOrder(int order) {
  Visit([&](auto& renderer) { renderer.sortingOrder = order; });
}

std::string SortedRenderer::sortingLayerName() const {
  std::string name;
  Visit([&](const auto& renderer) { name = renderer.sortingLayerName; });
  return name;
}

}  // namespace Bomsel
