// The script verbs that play the player's hands: a key, a tap, a drag and typed text, each on
// an active object by name or on a point of the screen (pixels from the lower-left corner).
// An object is found where the main camera shows it: its rectangle, or its sprite or 2D box
// collider, and a tap meets the middle of the part that shows (inside the screen and the masks
// above it). Where several active objects share the name, the first one that shows is tapped;
// none showing fails the line.
//
//   tap Play
//   drag Knob 800 300 0.5
//   type Code 9358
#pragma once

#include <vector>

#include "app/script_verbs.h"

namespace app {

// The rows of these verbs for the table (app/script_verbs.h).
std::vector<ScriptVerb> InputVerbs();

}  // namespace app
