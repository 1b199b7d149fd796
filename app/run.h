// One run of bomsel as its command line asks for it: the game booted (at the build position
// asked for, with the random source seeded), a script played or seconds run, in virtual time
// unless real time or a window is asked for, the run's last frame written as a picture, and
// the quit path.
//
//   std::atomic<bool> interrupted{false};
//   return app::RunGame(*options, interrupted);   // 0, 1 when an expectation failed, 2 when the
//                                                 // run could not start
#pragma once

#include <atomic>

#include "app/options.h"
#include "engine/engine.h"

namespace app {

// The engine's options for a command line: the platform, the folders, the random seed, the
// trusted certificate, and the network's timing (each answer in the next frame in virtual time,
// the network's own pace in real time or in a window).
engine::EngineOptions EngineOptionsOf(const Options& options);

// Plays the run; an interrupt quits through the quit path at the next frame, in a script too.
// The exit status: 0 when all went well, 1 when a script expectation failed, a script was
// interrupted before its end or the picture could not be written, 2 when the run could not start
// (an unreadable script, no display for the window, no scene at the position).
int RunGame(const Options& options, const std::atomic<bool>& interrupted);

}  // namespace app
