// The hotel corridor ("Scene5"): eight guest doors "Door_<type>" (one of each guest type) and the
// family's door "Door_bomsel", each in its room front "Room_<type>" with its sign and the
// guest's face "TableFace", its number "Number room" and the guest's tray "PodnosPoint"; the
// porter "Pig_papa" with his trolley "Telega_" and seven things on it ("Thing_towel" and on); the
// family beside him. The controller shuffles the doors on its first frame.
//
// The layout checks that there are at least five guest doors, exactly one family door and at
// least six things (five wishes; the last thing is never wished); otherwise one error line and
// nothing is built.
#pragma once

#include <cstddef>
#include <span>

#include "engine/objects/scene.h"
#include "scenes/scene05/door_type.h"

namespace content {

void BuildScene5(engine::Scene& scene);
// Whether the doors and the number of things make a whole corridor: at least `stops` guest
// doors, exactly one family door, at least `stops` + 1 things. When not, one error line.
bool CheckCorridor(std::span<const Bomsel::DoorType> doors, std::size_t things, int stops);

}  // namespace content
