// The story scenes' controllers find their characters by name when they are created: a
// character that is missing from the layout is one error line and a none handle, which the
// scripts test before each use.
//
//   engine::Handle<PlayerController> tamsi = Bomsel::FindCharacter("Tamsi");
#pragma once

#include <string_view>

#include "engine/objects/object.h"
#include "story/characters/player_controller.h"

namespace Bomsel {

// The PlayerController of the first object of that name, inactive ones included; none (logged
// as an error) when there is none.
engine::Handle<PlayerController> FindCharacter(std::string_view name);

}  // namespace Bomsel
