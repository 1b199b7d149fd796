// Puts the engagement modules' static state back to what a fresh run has, so a second game in
// the same process starts fresh (the framework's own state is reset by ResetFrameworkStatics).
#pragma once

namespace Kelvo {

void ResetEngagementStatics();

}  // namespace Kelvo
