// The car ride's drive (build position 2, "CarRideDrive"): a three-lane road with the family's
// car, thirteen mission cars parked out of view, the lane and lane-end triggers, the coin row
// and its template, the rain, the steering wheel, the dial clock, the score panel, the menu
// button, the dashboard and steering buttons, the result screen, and the family seated in the
// car with the controller of their photo poses.
//
// Lanes lie at y 1.3 (top), 0 (center) and -1.3 (down), at depths 2, 0 and -2, so cars and coins
// of different lanes never touch. Each lane's road points run 0 (x -14, the left end), 1 (x -1),
// 2 (x 14, the right end) and 3 (x 1); the family's car stands at x 4. The ride state and the
// result screen outlive the drive (they carry c_allive), so the result stands over the story
// scene the drive fades to; a drive opened again takes their place.
#pragma once

#include "engine/objects/scene.h"

namespace content {

void BuildCarRideDrive(engine::Scene& scene);

}  // namespace content
