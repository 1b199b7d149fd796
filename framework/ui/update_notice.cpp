/*
 * The panel from ShowUpdateApplication already carries the store action on its accept button, so
 * the analytics listener added here runs after it; passing false binds no hide to that button.
 */
#include "framework/ui/update_notice.h"

#include "engine/callback.h"
#include "engine/platform.h"
#include "framework/services/check_version_module.h"
#include "framework/ui/warning_panel.h"

namespace Kelvo {
namespace {

void CancelAndQuit() {
  CheckVersionModule::OnUpdateAppCancel();
  engine::Application::Quit();
}

}  // namespace

void UpdateNotice::Show(bool expired) {
  WarningPanel* notice = WarningPanel::ShowUpdateApplication()->OnAccept(
      WarningPanel::Action(&CheckVersionModule::OnUpdateAppAccept), false);
  // This branch adds no fade action, so click_on_fade stays empty.
  if (expired) {
    notice->OnCancel(WarningPanel::Action(&CancelAndQuit), false);
    return;
  }
  notice->OnCancel(WarningPanel::Action(&CheckVersionModule::OnUpdateAppCancel), true)
      ->OnFadeClick(WarningPanel::Action(&CheckVersionModule::OnUpdateAppCancel), true);
}

}  // namespace Kelvo
