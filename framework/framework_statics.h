// The framework's static state (settings, services, events, registries) put back as a fresh run
// has it: for a new game in the same process, which must not meet what the last one left (a
// switch under way, muted groups, subscribers of gone objects).
//
//   Kelvo::ResetFrameworkStatics();   // before the new engine's game is put together
#pragma once

namespace Kelvo {

void ResetFrameworkStatics();

}  // namespace Kelvo
