/*
 * Turns the landing animation's events into sounds and a static touch-down flag that other
 * components can read without a reference to the plane. The table in namedMethods ties event names
 * to methods, so its strings must match the animation's.
 */
#include "scenes/scene01/scene1_plane.h"

#include "story/sound/sfx.h"

namespace Bomsel {

const engine::NamedMethods* Scene1_Plane::namedMethods() const {
  static const engine::NamedMethods methods =
      engine::NamedMethods("Scene1_Plane")
          .Method("Shassi", &Scene1_Plane::Shassi)
          .Method("CarGo", &Scene1_Plane::CarGo)
          .Method(kTouchDownEvent, &Scene1_Plane::PlaneOnGround);
  return &methods;
}

void Scene1_Plane::Shassi() {
  SFX::Play(kGearSound, 1);
}

void Scene1_Plane::CarGo() {
  SFX::PlayLoop(kCarLoop, 1);
}

void Scene1_Plane::PlaneOnGround() {
  planeOnGround = true;
}

void Scene1_Plane::Start() {
  planeOnGround = false;
}

void Scene1_Plane::OnDisable() {
  SFX::StopLoop(kCarLoop);
}

}  // namespace Bomsel
