/*
 * Runs a click in two steps, the banner first and the switch second, so closing is requested
 * before the scene change starts.
 */
#include "framework/game/go_to_scene_button.h"

#include "engine/objects/scene.h"
#include "framework/ads_interop/ads_wrapper.h"
#include "framework/scene_management/scene_loader_base.h"
#include "framework/scene_management/transition_method.h"

namespace Kelvo::SceneManagement {

void GoToSceneButton::Click(engine::PointerEventData&) {
  if (target == Scenes::MainMenu) {
    // With no edition set, as after ResetFrameworkStatics, the click goes straight to the switch.
    if (const auto& edition = ADS::AdsServices::edition)
      edition->CloseBanner();
  }
  SceneLoaderBase::SwitchToScene(ToString(target), TransitionMethod::Default, -1,
                                 engine::LoadSceneMode::Single);
}

}  // namespace Kelvo::SceneManagement
