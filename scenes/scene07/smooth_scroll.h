// A slot of the clothes carousel (ScrollBase): a direct child of the strip, with the piece that
// hangs in it as its child. A slot that still holds a piece stays in the strip when it passes
// the incoming border only while `isNeedScroll` is on.
//
//   slot->AddComponent<Bomsel::SmoothScroll>();
#pragma once

#include "engine/objects/component.h"

namespace Bomsel {

class SmoothScroll : public engine::Component {
 public:
  bool isNeedScroll = true;
};

}  // namespace Bomsel
