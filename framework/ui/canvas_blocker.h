// A full-screen input blocker that announces itself: locked while it is enabled, and a notice
// for each tap it swallows.
//
// Its object carries the graphic that catches the taps; the static events tell whoever listens
// (nothing in the framework does) that the screen below is locked.
//
//   Kelvo::CanvasBlocker::OnCanvasLocked += Kelvo::CanvasBlocker::Callback(this, &Hud::Dim);
//   blocker_object->AddComponent<Kelvo::CanvasBlocker>();   // OnCanvasLocked(true)
#pragma once

#include "engine/callback.h"
#include "engine/objects/component.h"
#include "engine/objects/game_static.h"
#include "engine/ui/pointer_events.h"
#include "framework/services/safe_event.h"

namespace Kelvo {

class CanvasBlocker : public engine::Component, public engine::IPointerClickHandler {
 public:
  using Callback = engine::Callback<void(bool)>;
  using ActionCallback = engine::Callback<void()>;

  // Raised with true when a blocker is enabled, with false when it is disabled.
  static inline engine::GameStatic<SafeEvent<void(bool)>> OnCanvasLocked;
  // Raised for each click on a blocker.
  static inline engine::GameStatic<SafeEvent<void()>> OnClick;

  void OnPointerClick(engine::PointerEventData& eventData) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Kelvo
