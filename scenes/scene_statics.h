// The scenes' static state (instances, static events, a level's switches) put back as a fresh
// run has it, with the story's and the framework's: for a new game in the same process, which
// must not find the last game's plane landed or its doors' subscribers.
//
//   Bomsel::ResetSceneStatics();   // before the new engine's game is put together
#pragma once

namespace Bomsel {

void ResetSceneStatics();

}  // namespace Bomsel
