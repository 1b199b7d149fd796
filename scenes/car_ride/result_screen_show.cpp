/*
 * Decides anew in each frame whether the result panel is visible, from the drive's end flag and
 * the active scene.
 */
#include "scenes/car_ride/result_screen_show.h"

#include "engine/objects/scene.h"
#include "scenes/car_ride/c_main_scr.h"

namespace Bomsel {

void ResultScreenShow::Update() {
  if (!panel)
    return;
  const c_MainScr* ride = c_MainScr::instance.get();
  const engine::Scene* active = engine::SceneManager::Current().activeScene();
  const bool where =
      active && (active->buildIndex() == kDriveBuildPosition || active->name() == kDriveEndScene);
  // A missing ride state or active scene counts as hidden.
  const bool shown = ride && ride->GameFinish && where;
  if (panel->activeSelf() != shown)
    panel->SetActive(shown);
}

}  // namespace Bomsel
