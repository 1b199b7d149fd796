/*
 * Judges the main camera's aspect but resizes the camera on its own object, which may be another
 * one; without a main camera it neither logs nor resizes.
 */
#include "story/ingame/base_view.h"

#include "engine/camera.h"
#include "engine/log.h"
#include "engine/objects/game_object.h"

namespace Bomsel {

void BaseView::Start() {
  const engine::Camera* main = engine::Camera::main();
  if (!main)
    return;
  const float aspect = main->aspect();
  if (aspect >= 1.7f) {
    engine::Log::Info("16:9");
  } else if (aspect >= 1.5f) {
    engine::Log::Info("3:2");
  } else {
    engine::Log::Info("4:3");
    if (auto* own = gameObject().GetComponent<engine::Camera>())
      own->orthographicSize = kNarrowSize;
  }
}

}  // namespace Bomsel
