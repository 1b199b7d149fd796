// The scenes of the two walks: "Scene6", the family's walk up to the dressing room, and
// "Scene9", its walk on toward the pool after the lunch.
#pragma once

#include "engine/objects/scene.h"

namespace content {

void BuildScene6(engine::Scene& scene);
void BuildScene9(engine::Scene& scene);

}  // namespace content
