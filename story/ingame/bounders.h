// A horizontal range set in a scene: the two ends between which something moves (the beach
// boat of the volleyball level sails from one to the other).
//
//   boat->bounds = {.minX = -12, .maxX = 12};
#pragma once

namespace Bomsel {

struct Bounders {
  int minX = 0;
  int maxX = 0;
};

}  // namespace Bomsel
