/*
 * Runs the landing from fade-in to scene change: Start seats the family and launches Process,
 * which then polls the plane's static touch-down flag once a frame and fades out when it turns
 * true.
 */
#include "scenes/scene01/scene1.h"

#include "engine/audio/audio_source.h"
#include "scenes/scene01/scene1_plane.h"
#include "story/characters/family.h"
#include "story/sound/sound_effects_controller.h"
#include "story/toolkit/helpers.h"
#include "story/toolkit/static_params.h"

namespace Bomsel {

void Scene1::Start() {
  family = Family::Find(gameObject());
  StartCoroutine(Process());
  family.SetBool("sitIdle", true);
  if (!StaticParams::isSound()) {
    if (auto* engine_sound = Helpers::FindInSceneOf<engine::AudioSource>(gameObject(), "blue car"))
      engine_sound->set_enabled(false);
  }
}

engine::Routine Scene1::Process() {
  StartCoroutine(StaticParams::AutoFade());
  co_yield engine::WaitForSeconds(3);
  SoundEffectsController::Play_By_Name_Delayed("kd-1", true);
  // The flag outlives a scene, but the plane's Start has cleared it during the 3 s wait, so an
  // earlier landing cannot end this one.
  while (!Scene1_Plane::planeOnGround)
    co_yield nullptr;
  StartCoroutine(StaticParams::AutoFade("Scene1_End", true));
}

}  // namespace Bomsel
