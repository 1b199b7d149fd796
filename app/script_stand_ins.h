// The script verbs that set the phone's stand-ins, for the script player (app/script.h):
//
//   ad-fill on|off                  whether the simulated ad SDK has ads to give (off: every
//                                   later load answers "no fill")
//   ad-fail on|off                  whether the simulated ad SDK's start and later loads fail
//   network none|carrier|wifi       the network's reachability
//   orientation portrait|portrait-upside-down|landscape-left|landscape-right|face-up|
//               face-down|unknown   how the device is held
//   may-rotate on|off               whether the screen may turn between upright and sideways
//                                   (off: sideways only); read once a run, at its start
//
// The ad verbs change nothing where no simulated SDK runs (off the phone platform).
#pragma once

#include <string>

#include "app/script.h"

namespace app {

bool IsStandInVerb(const std::string& verb);
// A syntax error's text for a stand-in command, or empty when it reads well.
std::string CheckStandIn(const ScriptCommand& c);
void PlayStandIn(const ScriptCommand& c, engine::Engine& engine);

}  // namespace app
