// Depth sorting of figures that walk among each other: every `updateIntencity` seconds of game
// time (0.5 by default) the listed workers are ordered by height, highest first, and the i-th
// gets the base 20 x i, so the lowest on the screen is drawn in front. The gaps of 20 leave room
// for the orders within one figure. The first sort comes one interval after the first frame;
// the sorting runs as long as the component lives. A worker that has been destroyed is left out.
//
//   auto* layers = scene->AddComponent<Bomsel::LayerController>();
//   layers->list_LayerElements = {tamsi_worker, ferlo_worker, mama_worker};
#pragma once

#include <vector>

#include "engine/objects/component.h"
#include "engine/objects/object.h"
#include "engine/time/routine.h"
#include "story/sorting/layer_worker.h"

namespace Bomsel {

class LayerController : public engine::Component {
 public:
  // Seconds of game time between sorts.
  float updateIntencity = 0.5f;
  // The figures to sort (a scene setting).
  std::vector<engine::Handle<LayerWorker>> list_LayerElements;

 protected:
  void Start() override;

 private:
  engine::Routine Sorting();
  // One sort of the listed workers.
  void Sort();
};

}  // namespace Bomsel
