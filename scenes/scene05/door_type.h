// Who lives behind a door of the hotel corridor ("Scene5"); `bomsel` is the family's own room.
// A value's name is the one the log shows when the door is tapped ("Clicked On Door bober").
#pragma once

#include <span>
#include <string>

#include "framework/services/enum_names.h"

namespace Bomsel {

enum class DoorType { nosorog, giraffe, lenivec, bizon, bober, coon, cat, reserved, bomsel };

std::span<const Kelvo::EnumName<DoorType>> EnumNames(DoorType);
std::string ToString(DoorType type);

}  // namespace Bomsel
