/*
 * Filters pointer clicks through the selectable found in Awake, so subclasses implement only
 * Click; without a selectable every click passes.
 */
#include "framework/ui/pointer_click_base.h"

#include "engine/objects/game_object.h"

namespace Kelvo {

void PointerClickBase::Awake() {
  selectable = gameObject().GetComponent<engine::Selectable>();
}

void PointerClickBase::OnPointerClick(engine::PointerEventData& eventData) {
  engine::Selectable* control = selectable.get();
  if (!control || control->interactable)
    Click(eventData);
}

}  // namespace Kelvo
