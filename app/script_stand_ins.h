// The script verbs that set the phone's stand-ins: the simulated ad SDK's fill and failure, the
// network's reachability, how the device is held, whether the screen may turn and the screen's
// size. Each verb's words are in its row (`bomsel --script-help`).
//
//   ad-fill off                     every later load of the simulated ad SDK answers "no fill"
//   orientation portrait            the device is held upright
//   screen 1440 1080                a screen of another shape (a 4:3 tablet) from now on
//
// The ad verbs change nothing where no simulated SDK runs (off the phone platform).
#pragma once

#include <vector>

#include "app/script_verbs.h"

namespace app {

// The rows of these verbs for the script verbs' table (app/script_verbs.h).
std::vector<ScriptVerb> StandInVerbs();

}  // namespace app
