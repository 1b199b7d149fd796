/*
 * Poses the family for the drive and mutes its scene when effects are off. Awake fills the family
 * before Start uses it, and the timed photo poses then run as independent routines.
 */
#include "scenes/scene01/scene1_car_game_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/objects/game_object.h"
#include "engine/objects/lookup.h"
#include "story/characters/family.h"
#include "story/toolkit/static_params.h"

namespace Bomsel {

void Scene1_CarGameController::Awake() {
  family = Family::Find(gameObject());
}

void Scene1_CarGameController::Start() {
  StartCoroutine(StaticParams::AutoFade());
  family.SetBool("sitIdle", true);
  // The four routines start in the same frame, so their delays count from there and do not add up.
  StartCoroutine(AnimEffect(family.tamsi, 5, "photo"));
  StartCoroutine(AnimEffect(family.ferlo, 10, "photo"));
  StartCoroutine(AnimEffect(family.tamsi, 18, "photo"));
  StartCoroutine(AnimEffect(family.ferlo, 25, "photo"));
  if (StaticParams::isSound())
    return;
  for (engine::AudioSource* source : engine::FindObjectsOfType<engine::AudioSource>()) {
    // The search is not limited to this scene, so sources of other loaded scenes must be spared
    // here.
    if (source->gameObject().scene() == gameObject().scene())
      source->set_enabled(false);
  }
}

engine::Routine Scene1_CarGameController::AnimEffect(engine::Handle<PlayerController> character,
                                                     float seconds, std::string state) {
  co_yield engine::WaitForSeconds(seconds);
  PlayState(character, state);
}

}  // namespace Bomsel
