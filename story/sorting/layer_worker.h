// One depth-sorted figure: on its first frame it remembers the sorting order and layer of every
// sprite and world text under it (inactive ones included), so a sort can lift the whole figure
// by a base and put it back.
//
//   auto* worker = tamsi->AddComponent<Bomsel::LayerWorker>();
//   worker->SetTemp__OrderInLayer(40);    // every part: its own order + 40
//   worker->ReturnDefault__OrderInLayer();
#pragma once

#include <string>
#include <vector>

#include "engine/objects/component.h"
#include "story/sorting/sorted_renderer.h"

namespace Bomsel {

class LayerWorker : public engine::Component {
 public:
  // A renderer with what it had on the worker's first frame.
  struct OrdersLayerParams {
    int defaultOrderInLayer = 0;
    SortedRenderer currentSprite;
    std::string defaultSortingLayerName;
  };

  std::vector<OrdersLayerParams> list_defaultOrderParams;
  // Cleared: sorts leave this figure's orders alone.
  bool isAllowedChangeLayer = true;

  // When allowed, each listed renderer's order becomes `_layerStep` + its remembered order.
  void SetTemp__OrderInLayer(int _layerStep);
  // Each listed renderer's order becomes its remembered order, whatever the flag.
  void ReturnDefault__OrderInLayer();

 protected:
  void Start() override;
};

}  // namespace Bomsel
