// A component that passes the clicks on its object to subscribers.
//
// Subscribers are held once each and called in the order they subscribed; one that fails is
// logged and the others are still called. OnClick returns the handler, so subscriptions chain on
// a freshly added one.
//
//   go->AddComponent<Kelvo::PointerClickHandler>()
//       ->OnClick(engine::Callback<void(engine::PointerEventData&)>(this, &Photo::OnImageClick));
#pragma once

#include "engine/callback.h"
#include "engine/ui/pointer_events.h"
#include "framework/services/safe_event.h"
#include "framework/ui/pointer_click_base.h"

namespace Kelvo {

class PointerClickHandler : public PointerClickBase {
 public:
  using ClickAction = engine::Callback<void(engine::PointerEventData&)>;

  // Subscribes `action` to click; returns this handler.
  PointerClickHandler* OnClick(const ClickAction& action);
  // Raises click.
  void Click(engine::PointerEventData& eventData) override;

  SafeEvent<void(engine::PointerEventData&)> click;
};

}  // namespace Kelvo
