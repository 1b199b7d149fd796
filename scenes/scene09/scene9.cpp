/*
 * Plays a fixed scene without input: Start sets the drawing order and the outfits, then one
 * routine leads the family through walk, talk and cheer to the next scene. The girl's walk sets
 * the pace, as the others' walks are cut short when hers ends.
 */
#include "scenes/scene09/scene9.h"

#include "story/dressup/entity_player.h"
#include "story/toolkit/static_params.h"

namespace Bomsel {

void Scene9::Awake() {
  family = Family::Find(gameObject());
}

void Scene9::Start() {
  StaticParams::SetOrderInLayer("Bomsel_papa", 40);
  StaticParams::SetOrderInLayer("Bomsel_mama", 20);
  StaticParams::SetOrderInLayer("Tamsi", 40);
  StaticParams::SetOrderInLayer("Ferlo", 20);
  // The outfits chosen at the dressing room, every part of them.
  for (const Family::Member& member : {family.papa, family.tamsi, family.mama, family.ferlo}) {
    if (auto* wearer = member ? member->gameObject().GetComponent<EntityPlayer>() : nullptr)
      wearer->LoadPlayerEntity(true, true, true, true);
  }
  StartCoroutine(Process());
}

engine::Routine Scene9::Process() {
  co_yield engine::WaitForSeconds(1.2);
  // The calls below use all four members unchecked, so an incomplete family must end the routine
  // here.
  if (!family.complete())
    co_return;  // the layout names what is missing
  family.tamsi->WalkSetWalkAnimType(WalkAnimType::SpecRun);
  family.ferlo->WalkSetWalkAnimType(WalkAnimType::SpecRun);
  family.tamsi->Walk("TamsiWalkPoint");
  family.mama->Walk(kWalkOnDistance);
  family.ferlo->Walk(kWalkOnDistance);
  family.papa->Walk(kWalkOnDistance);
  // Only the girl has a reachable goal, so only her walk is awaited.
  while (family.tamsi->WalkCheck())
    co_yield nullptr;
  family.tamsi->WalkStop(WalkDirection::inverse);
  family.ferlo->WalkStop(WalkDirection::inverse);
  family.mama->WalkStop(WalkDirection::none);
  family.papa->WalkStop(WalkDirection::none);
  // Her handle is tested each frame, as she could vanish while speaking.
  while (family.tamsi && family.tamsi->TalkDelayed("kd-65", true))
    co_yield nullptr;
  for (const Family::Member& member : family.JoyOrder())
    StartCoroutine(Family::JoyEffect(member));
  StaticParams::PushEffectFireworks();
  co_yield engine::WaitForSeconds(2.5);
  co_yield StaticParams::AutoFade("Scene10", false);
}

}  // namespace Bomsel
