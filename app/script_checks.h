// What a scripted run expects to see and hear, checked against the running engine: an object
// shown, a text on screen, the time scale, a clip heard or playing, an animator's state, a
// sprite's picture. Each check's words and meaning are in its row (`bomsel --script-help`).
//
//   expect-text Title Hello world   the text on Title (or the first under it) reads that
//   expect-played star lost         some source began the clip "star lost" during the run
//   expect-heard music1 0.15        the last frame's mix holds music1, its loudest sample ~0.15
#pragma once

#include <vector>

#include "app/script_verbs.h"

namespace app {

// The rows of these checks for the script verbs' table (app/script_verbs.h).
std::vector<ScriptVerb> ShownCheckVerbs();

}  // namespace app
