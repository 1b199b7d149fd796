// The phone's facilities that a run of the game calls, as this machine stands in for them. No
// analytics service is reachable from here, so its events go to the log on every platform; with
// `--platform android` the simulated phone adds its package manager, the maker's notification
// plug-in (which keeps what it was handed in the data folder) and the edition's ad SDK (which
// shows its ads on a canvas of its own). Script stand-ins (app/script_stand_ins.h) change them
// before the start or during a run.
//
//   InstallSimulatedPhone(engine);          // when the game is made
//   InstallNotificationPlugin(engine);      // the plug-in back after a run took it away
#pragma once

#include "engine/engine.h"

namespace app {

void InstallSimulatedPhone(engine::Engine& engine);

// Puts the simulated notification plug-in on the phone (a fresh object over the same saved file
// as the first); off the phone platform nothing.
void InstallNotificationPlugin(engine::Engine& engine);

}  // namespace app
