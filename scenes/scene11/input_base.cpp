/*
 * Answers every touch phase with false, so a receiver overrides just the phases it handles.
 */
#include "scenes/scene11/input_base.h"

namespace Bomsel {

bool InputBase::OnTouchDown(engine::Vector2) {
  return false;
}
bool InputBase::OnTouchUp(engine::Vector2) {
  return false;
}
bool InputBase::OnTouchMove(engine::Vector2) {
  return false;
}
bool InputBase::OnTouchExit(engine::Vector2) {
  return false;
}

}  // namespace Bomsel
