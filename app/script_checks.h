// What a scripted run expects to see and hear, checked against the running engine: an object
// shown, a text on screen, the time scale, a clip heard or playing, an animator's state.
//
//   expect-active Play              an object named Play is active (shown)
//   expect-inactive AdFullScreen    no object of that name is active
//   expect-text Title Hello world   the text on Title (or the first under it) reads that
//   expect-time-scale 0             the game's time scale is 0 (a pause)
//   expect-played kd-101            some source began the clip kd-101 during the run
//   expect-playing music1           the clip music1 plays now (a name may hold blanks)
//   expect-state Panel Shown        the animator on Panel is in its state Shown
//   expect-sprite score_units n7    the sprite on score_units shows the picture n7
#pragma once

#include <string>
#include <string_view>

#include "app/script.h"
#include "engine/engine.h"

namespace app {

// Whether `verb` is one of the checks above.
bool IsShownCheck(std::string_view verb);

// What is wrong with the check `c`; empty when it holds.
std::string CheckShown(const ScriptCommand& c, engine::Engine& engine);

}  // namespace app
