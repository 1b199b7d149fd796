// The game pause: stops the game's time and tells its subscribers through OnPause.
#pragma once

#include "framework/services/safe_event.h"

namespace Kelvo {

class PauseManager {
 public:
  // Raised after every change of the pause, with the new state.
  static SafeEvent<void(bool)>& OnPause();
};

}  // namespace Kelvo
