/*
 * Plays the sound before looking for the template and camera, so it is requested even when one of
 * them is missing and the effect ends in a warning.
 */
#include "engine/camera.h"
#include "engine/device.h"
#include "engine/io/resources.h"
#include "engine/log.h"
#include "story/sound/sfx.h"
#include "story/toolkit/static_params.h"

namespace Bomsel {

void StaticParams::PushEffectFireworks() {
  SFX::Play("фейерверки", 1);
  const engine::ObjectTemplate* fireworks =
      engine::Resources::Current().LoadTemplate("EffectsFireworks");
  const engine::Camera* camera = engine::Camera::main();
  if (!fireworks || !camera) {
    engine::Log::Warning(
        "StaticParams: fireworks need the \"EffectsFireworks\" template and a "
        "main camera");
    return;
  }
  // On a 1920 by 1080 screen this is pixel (960, 540), with 10 as the distance from the camera.
  const engine::Vector3 centre = camera->ScreenToWorldPoint(
      {engine::Screen::width() * 0.5f, engine::Screen::height() * 0.5f, 10});
  engine::Instantiate(*fireworks, centre);
}

}  // namespace Bomsel
