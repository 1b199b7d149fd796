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
  const Family family = Family::Find(gameObject());
  tamsiController = family.tamsi;
  ferloController = family.ferlo;
  mamaController = family.mama;
  papaController = family.papa;
  lift = Helpers::Find<engine::Animator>("Lift");
  if (!lift)
    engine::Log::Error("Scene4_End: the scene has no \"Lift\" with an animator");
}

void Scene4_End::Start() {
  SetLivingRoomLayers();
  StartCoroutine(Process());
}

engine::Routine Scene4_End::Process() {
  if (!tamsiController || !ferloController || !mamaController || !papaController)
    co_return;
  ferloController->WalkStop(WalkDirection::left);
  tamsiController->playerAnim->Play("idle_sit");
  ferloController->playerAnim->Play("idle_sit");
  StartCoroutine(StaticParams::AutoFade());
  co_yield engine::WaitForSeconds(1.2);
  if (!tamsiController || !ferloController || !mamaController || !papaController)
    co_return;

  tamsiController->WalkSetWalkAnimType(WalkAnimType::SpecRun);
  ferloController->WalkSetWalkAnimType(WalkAnimType::SpecRun);
  if (auto* own = gameObject().GetComponent<engine::Animator>())
    own->set_enabled(true);
  mamaController->Walk("WayMama");
  papaController->Walk("WayPapa");
  ferloController->Walk("WayFerlo");
  tamsiController->Walk("WayTamsi");
  const auto anyone_walks = [this] {
    for (const auto* member :
         {&tamsiController, &ferloController, &mamaController, &papaController}) {
      if (*member && (*member)->WalkCheck())
        return true;
    }
    return false;
  };
  while (anyone_walks())
    co_yield nullptr;
  if (!tamsiController || !ferloController || !mamaController || !papaController)
    co_return;
  mamaController->WalkStop(WalkDirection::inverse);
  tamsiController->WalkStop(WalkDirection::inverse);

  while (tamsiController && tamsiController->TalkDelayed("kd-22", true))
    co_yield engine::WaitForEndOfFrame();
  if (engine::Animator* doors = lift.get())
    doors->Play("Open");
  SFX::Play("Открывается дверь лифта", 1);
  if (mamaController)
    mamaController->Walk("WayMama1", 0.75f);
  co_yield engine::WaitForSeconds(0.5);
  if (papaController)
    papaController->Walk("WayPapa1", 0.55f);
  co_yield engine::WaitForSeconds(0.5);
  if (tamsiController)
    tamsiController->Walk("WayTamsi1", 0.75f);
  co_yield engine::WaitForSeconds(0.3);
  if (ferloController)
    ferloController->Walk("WayFerlo1", 0.75f);

  while (tamsiController && tamsiController->WalkCheck())
    co_yield nullptr;
  // The doors close in front of the family.
  for (const char* name : {"Lift", "Wall"}) {
    StaticParams::SetLayer(name, "up5");
    StaticParams::SetOrderInLayer(name, 100);
  }
  if (engine::Animator* doors = lift.get())
    doors->Play("Close");
  co_yield engine::WaitForSeconds(0.7);
  co_yield StaticParams::AutoFade("Scene3Lift", true);
}

}  // namespace Bomsel
