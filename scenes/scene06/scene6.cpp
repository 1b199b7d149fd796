#include "scenes/scene06/scene6.h"

#include "story/toolkit/static_params.h"

namespace Bomsel {

void Scene6::Awake() {
  const Family found = Family::Find(gameObject());
  tamsiController = found.tamsi;
  ferloController = found.ferlo;
  mamaController = found.mama;
  papaController = found.papa;
}

Family Scene6::family() const {
  return {tamsiController, ferloController, mamaController, papaController};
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
  const Family members = family();
  if (!members.complete())
    co_return;  // the layout names what is missing
  members.tamsi->WalkSetWalkAnimType(WalkAnimType::SpecRun);
  members.ferlo->WalkSetWalkAnimType(WalkAnimType::SpecRun);
  members.papa->Walk("Way_PApa");
  members.ferlo->Walk("Way_Ferlo");
  members.mama->Walk("Way_Mama");
  members.tamsi->Walk("Way_Tamsi");
  while (members.GroupWalkCheck())
    co_yield nullptr;
  members.tamsi->WalkStop(WalkDirection::inverse);
  members.ferlo->WalkStop(WalkDirection::inverse);
  while (members.tamsi && members.tamsi->TalkDelayed("kd-35", true))
    co_yield nullptr;
  co_yield engine::WaitForSeconds(0.5);
  for (const Family::Member& member : members.JoyOrder())
    StartCoroutine(Family::JoyEffect(member));
  StaticParams::PushEffectFireworks();
  co_yield engine::WaitForSeconds(2.5);
  co_yield StaticParams::AutoFade("Scene7", false);
}

}  // namespace Bomsel
