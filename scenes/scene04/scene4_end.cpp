/*
 * Plays the walk from the sofa into the lift as one routine. Awake finds the family and the lift's
 * animator; Start sets the room's layers before Process runs. Process tests the whole family
 * before the group steps and single members after them, since handles can become empty across a
 * wait. A missing lift is logged once and its clips are skipped while the walk goes on.
 */
#include "scenes/scene04/scene4_end.h"

#include "engine/log.h"
#include "engine/objects/game_object.h"
#include "scenes/scene04/living_room.h"
#include "story/characters/family.h"
#include "story/sound/sfx.h"
#include "story/toolkit/helpers.h"
#include "story/toolkit/static_params.h"

namespace Bomsel {

void Scene4_End::Awake() {
  family = Family::Find(gameObject());
  lift = Helpers::Find<engine::Animator>("Lift");
  if (!lift)
    engine::Log::Error("Scene4_End: the scene has no \"Lift\" with an animator");
}

void Scene4_End::Start() {
  SetLivingRoomLayers();
  StartCoroutine(Process());
}

engine::Routine Scene4_End::Process() {
  if (!family.complete())
    co_return;
  family.ferlo->WalkStop(WalkDirection::left);
  family.tamsi->playerAnim->Play("idle_sit");
  family.ferlo->playerAnim->Play("idle_sit");
  StartCoroutine(StaticParams::AutoFade());
  co_yield engine::WaitForSeconds(1.2);
  // Tested again after the 1.2 s wait, because the calls below use the handles without a check.
  if (!family.complete())
    co_return;

  family.tamsi->WalkSetWalkAnimType(WalkAnimType::SpecRun);
  family.ferlo->WalkSetWalkAnimType(WalkAnimType::SpecRun);
  if (auto* own = gameObject().GetComponent<engine::Animator>())
    own->set_enabled(true);
  family.mama->Walk("WayMama");
  family.papa->Walk("WayPapa");
  family.ferlo->Walk("WayFerlo");
  family.tamsi->Walk("WayTamsi");
  while (family.GroupWalkCheck())
    co_yield nullptr;
  if (!family.complete())
    co_return;
  family.mama->WalkStop(WalkDirection::inverse);
  family.tamsi->WalkStop(WalkDirection::inverse);

  while (family.tamsi && family.tamsi->TalkDelayed("kd-22", true))
    co_yield engine::WaitForEndOfFrame();
  if (engine::Animator* doors = lift.get())
    doors->Play("Open");
  SFX::Play("Открывается дверь лифта", 1);
  // The starts are staggered: Mama at 0 s, Papa at 0.5, Tamsi at 1.0 and Ferlo at 1.3.
  if (family.mama)
    family.mama->Walk("WayMama1", 0.75f);
  co_yield engine::WaitForSeconds(0.5);
  if (family.papa)
    family.papa->Walk("WayPapa1", 0.55f);
  co_yield engine::WaitForSeconds(0.5);
  if (family.tamsi)
    family.tamsi->Walk("WayTamsi1", 0.75f);
  co_yield engine::WaitForSeconds(0.3);
  if (family.ferlo)
    family.ferlo->Walk("WayFerlo1", 0.75f);

  while (family.tamsi && family.tamsi->WalkCheck())
    co_yield nullptr;
  // The doors close in front of the family.
  for (const char* name : {"Lift", "Wall"}) {
    // Ferlo is already on "up5", so the layer alone would not settle what is drawn in front; the
    // order within it is needed too.
    StaticParams::SetLayer(name, "up5");
    StaticParams::SetOrderInLayer(name, 100);
  }
  if (engine::Animator* doors = lift.get())
    doors->Play("Close");
  co_yield engine::WaitForSeconds(0.7);
  co_yield StaticParams::AutoFade("Scene3Lift", true);
}

}  // namespace Bomsel
