// The volleyball match's static state (instances, the side lists, a rally's flags and counts,
// its static events, the delayed calls' host) put back as a fresh run has it: for a new game in
// the same process, which must not find the last match under way or its buttons and players.
//
//   volleyball::ResetVolleyballStatics();   // before the new engine's game is put together
#pragma once

namespace volleyball {

void ResetVolleyballStatics();

}  // namespace volleyball
