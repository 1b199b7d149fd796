// The remainder of x divided by y, exactly what std::fmod gives, in a few instructions where the
// quotient is under 4096: the time into a looping clip is asked for every frame of every looping
// curve, and glibc's fmod costs about a hundred instructions for it.
//
//   double into_loop = engine::Remainder(12.5, 1.2);  // std::fmod(12.5, 1.2)
#pragma once

namespace engine {

double Remainder(double x, double y);

}  // namespace engine
