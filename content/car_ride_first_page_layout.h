// The car ride's first page (build position 1, "CarRideFirstPage"): the family and its car, the
// Play button, the language flags with their panel, the sound toggle and the quit, rate and
// more-games buttons, all 3D colliders that the page's taps meet (c_First).
//
// On the first visit the intro plays (the car brings the family, then leaves); after a drive the
// car arrives with the family inside, which gets out before the buttons come back.
#pragma once

#include "engine/objects/scene.h"

namespace content {

void BuildCarRideFirstPage(engine::Scene& scene);

}  // namespace content
