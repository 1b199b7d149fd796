// The script verbs that set the phone's stand-ins: the simulated ad SDK's fill, failure and
// dislike answers, the network's reachability, how the device is held, whether the screen may
// turn and the screen's size, the apps the package manager knows and the queries it fails, the
// notification plug-in, and the promotion module's diagnostic lines. Each verb's words are in its
// row (`bomsel --script-help`).
//
//   ad-fill off                     every later load of the simulated ad SDK answers "no fill"
//   orientation portrait            the device is held upright
//   screen 1440 1080                a screen of another shape (a 4:3 tablet) from now on
//   app-installed com.kelvo.cars    the promoted app is on the phone
//
// In a script a verb plays where it stands. What the game reads once, at its start (whether the
// screen may turn, say), is set before the start-up hooks with `--stand-in NAME=VALUE`, the same
// verb and its word: ReadStandIn() reads it, SetStandIns() plays it before the game boots. The
// verbs of the simulated phone (the ad SDK, the package manager, the notification plug-in)
// change nothing off the phone platform.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "app/script.h"
#include "app/script_verbs.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/result.h"

namespace app {

// The rows of these verbs for the script verbs' table (app/script_verbs.h).
std::vector<ScriptVerb> StandInVerbs();

// `NAME=VALUE` (`may-rotate=on`) as the command of the stand-in verb NAME with the one word
// VALUE; an error says what is wrong with it.
engine::Result<ScriptCommand> ReadStandIn(std::string_view name_value);

// Plays the stand-ins in order on `engine`'s phone. The verbs of the simulated phone given off
// its platform change nothing, and a warning says so once for each.
void SetStandIns(std::span<const ScriptCommand> stand_ins, engine::Engine& engine,
                 const engine::LogCapture& log);

}  // namespace app
