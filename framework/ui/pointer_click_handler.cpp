/*
 * Turns the Click override into an event, so clicks filtered by the base reach subscribers.
 */
#include "framework/ui/pointer_click_handler.h"

namespace Kelvo {

PointerClickHandler* PointerClickHandler::OnClick(const ClickAction& action) {
  click += action;
  return this;
}

void PointerClickHandler::Click(engine::PointerEventData& eventData) {
  click.Invoke(eventData);
}

}  // namespace Kelvo
