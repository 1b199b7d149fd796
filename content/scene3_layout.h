// The living room of the third level, in its two scenes: "Scene3" (the family comes in by the
// door on the left and sits down on the sofa) and "Scene4_End" (the family, seated, gets up and
// rides away in the lift on the right). Both hold the same room: the sofa "Divan", the armchair
// "Kreslo", the table "Stol", the picture "Cat_mama", the lift "Lift" in its "Wall", and the
// way points of their walks.
#pragma once

#include "engine/objects/scene.h"

namespace content {

void BuildScene3(engine::Scene& scene);
void BuildScene4End(engine::Scene& scene);

}  // namespace content
