#include "framework/services/pause_manager.h"

namespace Kelvo {

SafeEvent<void(bool)>& PauseManager::OnPause() {
  static SafeEvent<void(bool)> pause_event;
  return pause_event;
}

}  // namespace Kelvo
