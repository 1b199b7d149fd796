/*
 * Runs an endless coroutine from Start that periodically turns the workers' heights into base
 * orders. Each pass reads the list and positions afresh, so changes to either count from the next
 * sort.
 */
#include "story/sorting/layer_controller.h"

#include <algorithm>

#include "engine/objects/transform.h"

namespace Bomsel {

void LayerController::Start() {
  StartCoroutine(Sorting());
}

engine::Routine LayerController::Sorting() {
  while (true) {
    co_yield engine::WaitForSeconds(updateIntencity);
    Sort();
  }
}

void LayerController::Sort() {
  std::vector<LayerWorker*> workers;
  for (const engine::Handle<LayerWorker>& worker : list_LayerElements) {
    if (worker)
      workers.push_back(worker.get());
  }
  // The stable sort keeps workers of equal height in list order, so they don't swap places between
  // sorts.
  std::stable_sort(workers.begin(), workers.end(), [](LayerWorker* a, LayerWorker* b) {
    return a->transform().position().y > b->transform().position().y;
  });
  // Workers at y 3, 1 and 2 are sorted to 3, 2, 1 and get the bases 0, 40 and 20 respectively.
  for (size_t i = 0; i < workers.size(); ++i)
    workers[i]->SetTemp__OrderInLayer(static_cast<int>(20 * i));
}

}  // namespace Bomsel
