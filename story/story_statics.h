// The story toolkit's static state (the voice channel's queue, the effects' loops, the menu's
// photo return, static events and instances) put back as a fresh run has it, with the
// framework's: for a new game in the same process, which must not inherit the last one's.
//
//   Bomsel::ResetStoryStatics();   // before the new engine's game is put together
#pragma once

namespace Bomsel {

void ResetStoryStatics();

}  // namespace Bomsel
