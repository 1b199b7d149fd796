// An empty holder of the ball animations' names, kept with the scenes' components; nothing
// reads them.
//
//   Bomsel::Enums::BallAnimations animation = Bomsel::Enums::BallAnimations::Jump;
#pragma once

#include "engine/objects/component.h"

namespace Bomsel {

class Enums : public engine::Component {
 public:
  enum class BallAnimations { Rotate = 0, Jump = 1 };
};

}  // namespace Bomsel
