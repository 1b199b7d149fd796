#include "scenes/scene09/scene9.h"

#include "story/dressup/entity_player.h"
#include "story/toolkit/static_params.h"

namespace Bomsel {

void Scene9::Awake() {
  const Family found = Family::Find(gameObject());
  tamsiController = found.tamsi;
  ferloController = found.ferlo;
  mamaController = found.mama;
  papaController = found.papa;
}

Family Scene9::family() const {
  return {tamsiController, ferloController, mamaController, papaController};
}

void Scene9::Start() {
  StaticParams::SetOrderInLayer("Bomsel_papa", 40);
  StaticParams::SetOrderInLayer("Bomsel_mama", 20);
  StaticParams::SetOrderInLayer("Tamsi", 40);
  StaticParams::SetOrderInLayer("Ferlo", 20);
  // The outfits chosen at the dressing room, every part of them.
  for (const Family::Member& member :
       {papaController, tamsiController, mamaController, ferloController}) {
    if (auto* wearer = member ? member->gameObject().GetComponent<EntityPlayer>() : nullptr)
      wearer->LoadPlayerEntity(true, true, true, true);
  }
  StartCoroutine(Process());
}

engine::Routine Scene9::Process() {
  co_yield engine::WaitForSeconds(1.2);
  const Family members = family();
  if (!members.complete())
    co_return;  // the layout names what is missing
  members.tamsi->WalkSetWalkAnimType(WalkAnimType::SpecRun);
  members.ferlo->WalkSetWalkAnimType(WalkAnimType::SpecRun);
  members.tamsi->Walk("TamsiWalkPoint");
  members.mama->Walk(kWalkOnDistance);
  members.ferlo->Walk(kWalkOnDistance);
  members.papa->Walk(kWalkOnDistance);
  while (members.tamsi->WalkCheck())
    co_yield nullptr;
  members.tamsi->WalkStop(WalkDirection::inverse);
  members.ferlo->WalkStop(WalkDirection::inverse);
  members.mama->WalkStop(WalkDirection::none);
  members.papa->WalkStop(WalkDirection::none);
  while (members.tamsi && members.tamsi->TalkDelayed("kd-65", true))
    co_yield nullptr;
  for (const Family::Member& member : members.JoyOrder())
    StartCoroutine(Family::JoyEffect(member));
  StaticParams::PushEffectFireworks();
  co_yield engine::WaitForSeconds(2.5);
  co_yield StaticParams::AutoFade("Scene10", false);
}

}  // namespace Bomsel
