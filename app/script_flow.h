// The script verbs of a run's course: time passing (wait, frames, wait-scene), scenes (scene,
// expect-scene), the random source (seed), pictures (screenshot), the application's life
// (pause, resume, quit) and blocks of commands played over (repeat ... end). Blocks are played
// as loops over their commands as written, so nested blocks cost no more memory than their lines.
//
//   wait 2.5
//   repeat 3
//     frames 10
//   end
#pragma once

#include <vector>

#include "app/script_verbs.h"

namespace app {

// The rows of these verbs for the table (app/script_verbs.h).
std::vector<ScriptVerb> FlowVerbs();

}  // namespace app
