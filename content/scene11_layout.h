// The sand-castle level "Scene11": the beach, the family, the four hidden figures and "fig4",
// the sand hills and dig effects, the wipe game (its controller, the mask over the dust, the
// touch dispatcher and the exit button) and the level's script.
#pragma once

#include "engine/objects/scene.h"

namespace content {

void BuildScene11(engine::Scene& scene);

}  // namespace content
