// The dressing room of level 6 ("Scene7"): the family, the clothes carousel with every packaged
// item in a slot of its own, the thought cloud and the way points of the dress-up.
#pragma once

#include "engine/objects/scene.h"

namespace content {

void BuildScene7(engine::Scene& scene);

}  // namespace content
