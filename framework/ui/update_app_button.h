// The button that leads to the game's store page while a newer version is known.
//
// On Android it stays visible only when the version check has stored a newer version, showing
// itself as soon as a later check finds one; on every other platform it hides itself for good.
// A click is reported to analytics ("Click Update button") and opens the store page.
//
//   update->AddComponent<Kelvo::UpdateAppButton>();  // on an object that receives clicks
#pragma once

#include <cstdint>

#include "engine/ui/pointer_events.h"
#include "framework/ui/pointer_click_base.h"

namespace Kelvo {

class UpdateAppButton : public PointerClickBase {
 public:
  // Shows the button when the version just checked is newer than the running one.
  void OnVersionChecked(uint32_t newVersion);
  void Click(engine::PointerEventData& eventData) override;

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace Kelvo
