/*
 * Plays a short scene without input: Awake collects the family, Start sets the drawing order and
 * launches Process, and that single routine runs every later step in sequence, each wait holding
 * back the next.
 */
#include "scenes/scene06/scene6.h"

#include "story/toolkit/static_params.h"

namespace Bomsel {

void Scene6::Awake() {
  family = Family::Find(gameObject());
}

void Scene6::Start() {
  StaticParams::SetLayer("Bomsel_mama", "up2");
  StaticParams::SetLayer("Bomsel_papa", "up1");
  StaticParams::SetLayer("Tamsi", "up4");
  StaticParams::SetLayer("Ferlo", "up5");
  StaticParams::SetOrderInLayer("Ferlo", 20);
  StartCoroutine(Process());
}

engine::Routine Scene6::Process() {
  StartCoroutine(StaticParams::AutoFade());
  co_yield engine::WaitForSeconds(1.2);
  if (!family.complete())
    co_return;  // the layout names what is missing
  family.tamsi->WalkSetWalkAnimType(WalkAnimType::SpecRun);
  family.ferlo->WalkSetWalkAnimType(WalkAnimType::SpecRun);
  family.papa->Walk("Way_PApa");
  family.ferlo->Walk("Way_Ferlo");
  family.mama->Walk("Way_Mama");
  family.tamsi->Walk("Way_Tamsi");
  // True while a member is still walking, so the children turn only after the slowest has arrived.
  while (family.GroupWalkCheck())
    co_yield nullptr;
  family.tamsi->WalkStop(WalkDirection::inverse);
  family.ferlo->WalkStop(WalkDirection::inverse);
  while (family.tamsi && family.tamsi->TalkDelayed("kd-35", true))
    co_yield nullptr;
  co_yield engine::WaitForSeconds(0.5);
  // The cheers are started without waiting for them, so they run side by side with the fireworks
  // during the 2.5 seconds below.
  for (const Family::Member& member : family.JoyOrder())
    StartCoroutine(Family::JoyEffect(member));
  StaticParams::PushEffectFireworks();
  co_yield engine::WaitForSeconds(2.5);
  co_yield StaticParams::AutoFade("Scene7", false);
}

}  // namespace Bomsel
