/*
 * Turns enabling, disabling and clicks into static events that all blockers share.
 */
#include "framework/ui/canvas_blocker.h"

namespace Kelvo {

void CanvasBlocker::OnEnable() {
  OnCanvasLocked.Invoke(true);
}

void CanvasBlocker::OnDisable() {
  OnCanvasLocked.Invoke(false);
}

void CanvasBlocker::OnPointerClick(engine::PointerEventData&) {
  OnClick.Invoke();
}

}  // namespace Kelvo
