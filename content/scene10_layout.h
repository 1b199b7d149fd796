// The diving board level "Scene10": the family on the deck, the springboard with its points,
// the pool with its water and swim spots, the arrow task and the score display that travel with
// the view, the tutorial's finger and play button, the podium and the photo overlay, and the
// controller with its tricks, whose object is the view that follows the jumper.
#pragma once

#include "engine/objects/scene.h"

namespace content {

void BuildScene10(engine::Scene& scene);

}  // namespace content
