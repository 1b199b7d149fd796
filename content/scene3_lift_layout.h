// The lift of the third level ("Scene3Lift"): the cabin with its doors "Lift", the floor display
// "FloorNumber" above them, the button panel "ButtonsPanel" (plate "LiftGame_1", twelve floor
// buttons "LiftButton_1" to "LiftButton_12") on the right, a decoration on the doors for every
// target floor, the family and eleven neighbours inside, and the way out ("PointLiftOut" and on).
// The lift game's controller sits on the camera.
//
// The layout checks that every ride's target lies above the one before (the lift starts on
// floor 1 and only climbs) and has a button with a decoration; otherwise one error line and
// nothing is built.
#pragma once

#include <vector>

#include "engine/objects/scene.h"
#include "scenes/lift/scene3_lift_game.h"

namespace content {

void BuildScene3Lift(engine::Scene& scene);
// Whether each ride's target lies above the one before, from floor 1, on the panel's floors;
// when not, one error line names the first ride at fault.
bool CheckLiftRides(const std::vector<Bomsel::Scene3_LiftGame::Ride>& rides);

}  // namespace content
