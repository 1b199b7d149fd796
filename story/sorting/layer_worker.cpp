/*
 * Records each renderer's order once in Start and later writes orders computed from that record.
 * Until Start has run the list is empty, and both setters change nothing. Renderers added under
 * the object afterwards are not in the record.
 */
#include "story/sorting/layer_worker.h"

#include "engine/objects/game_object.h"

namespace Bomsel {

void LayerWorker::Start() {
  for (const SortedRenderer& renderer : SortedRenderer::Under(gameObject()))
    list_defaultOrderParams.push_back(
        {renderer.sortingOrder(), renderer, renderer.sortingLayerName()});
}

void LayerWorker::SetTemp__OrderInLayer(int _layerStep) {
  if (!isAllowedChangeLayer)
    return;
  // Adds to the remembered order, not the current one, so repeated sorts don't pile up: a part
  // with order 3 gets 43 for base 40, then 23 for base 20.
  for (OrdersLayerParams& params : list_defaultOrderParams)
    params.currentSprite.set_sortingOrder(_layerStep + params.defaultOrderInLayer);
}

void LayerWorker::ReturnDefault__OrderInLayer() {
  for (OrdersLayerParams& params : list_defaultOrderParams)
    params.currentSprite.set_sortingOrder(params.defaultOrderInLayer);
}

}  // namespace Bomsel
