/*
 * Keeps a store button hidden until an update is known to be available. On Android, Awake leaves
 * it visible if the answer is already yes, and otherwise subscribes to the version check, whose
 * event can show it later. Click logs the press and opens the market page.
 */
#include "framework/ui/update_app_button.h"

#include "engine/callback.h"
#include "engine/objects/game_object.h"
#include "engine/platform.h"
#include "framework/analytics/analytics_manager.h"
#include "framework/services/check_version_module.h"
#include "framework/services/const_settings.h"

namespace Kelvo {

void UpdateAppButton::Awake() {
  // The base looks up the selectable that decides whether Click is reached.
  PointerClickBase::Awake();
  if (engine::Application::platform() == engine::Platform::Android) {
    if (CheckVersionModule::IsAvailableUpdateApp())
      return;
    CheckVersionModule::OnVersionChecked +=
        engine::Callback<void(uint32_t)>(this, &UpdateAppButton::OnVersionChecked);
  }
  // Off Android nothing was subscribed, so no event here shows the button again.
  gameObject().SetActive(false);
}

void UpdateAppButton::OnDestroy() {
  CheckVersionModule::OnVersionChecked -=
      engine::Callback<void(uint32_t)>(this, &UpdateAppButton::OnVersionChecked);
}

void UpdateAppButton::OnVersionChecked(uint32_t /*newVersion*/) {
  if (CheckVersionModule::IsAvailableUpdateApp())
    gameObject().SetActive(true);
}

void UpdateAppButton::Click(engine::PointerEventData& /*eventData*/) {
  AnalyticsManager::Log(AnalyticsEvents::VersionApplication, "Click Update button");
  engine::Application::OpenURL(ConstSettings::GetApplicationMarketURL());
}

}  // namespace Kelvo
