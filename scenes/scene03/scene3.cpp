#include "scenes/scene03/scene3.h"

#include "scenes/scene04/living_room.h"
#include "story/camera/camera_controller.h"
#include "story/characters/family.h"
#include "story/toolkit/static_params.h"

namespace Bomsel {

void Scene3::Awake() {
  const Family family = Family::Find(gameObject());
  tamsiController = family.tamsi;
  ferloController = family.ferlo;
  mamaController = family.mama;
  papaController = family.papa;
}

void Scene3::Start() {
  SetLivingRoomLayers();
  // The table stands in front of the children sitting behind it.
  StaticParams::SetOrderInLayer("Stol", 25);
  StartCoroutine(Process());
}

engine::Routine Scene3::Process() {
  StartCoroutine(StaticParams::AutoFade());
  co_yield engine::WaitForSeconds(1.2);
  if (!tamsiController || !ferloController || !mamaController || !papaController)
    co_return;

  tamsiController->WalkSetWalkAnimType(WalkAnimType::SpecRun);
  ferloController->WalkSetWalkAnimType(WalkAnimType::SpecRun);
  mamaController->Walk("WayMama");
  papaController->Walk("WayPapa");
  ferloController->Walk("WayFerlo");
  tamsiController->Walk("WayTamsi");
  for (const char* point : {"WayTamsi (1)", "WayTamsi (2)", "WayTamsi (3)", "WayTamsi (4)"})
    tamsiController->WalkAddQueue(point);
  for (const char* point : {"WayFerlo (1)", "WayFerlo (2)", "WayFerlo (3)", "WayFerlo (4)"})
    ferloController->WalkAddQueue(point);

  while (ferloController && ferloController->WalkCheck())
    co_yield nullptr;
  if (ferloController)
    ferloController->WalkStop(WalkDirection::inverse);
  while (papaController && papaController->WalkCheck())
    co_yield nullptr;
  if (!tamsiController || !ferloController || !papaController)
    co_return;
  papaController->WalkStop(WalkDirection::inverse);
  ferloController->Sit();
  tamsiController->Sit();

  while (tamsiController && tamsiController->WalkCheck())
    co_yield nullptr;
  CameraController* camera = CameraController::instance.get();
  if (camera) {
    camera->AllowMove(true);
    camera->SetTarget(1.35f, -1.23f);
    camera->SetScale(3.3f);
    camera->SetSpeedMove(2);
    camera->SetSpeedScale(2);
  }
  while (tamsiController && tamsiController->TalkDelayed("kd-9", true))
    co_yield engine::WaitForEndOfFrame();
  if ((camera = CameraController::instance.get())) {
    camera->SetTarget(0, 0);
    camera->SetScale(5);
    camera->SetSpeedMove(2);
    camera->SetSpeedScale(2);
  }
  co_yield engine::WaitForSeconds(1);
  co_yield StaticParams::AutoFade("Scene4", true);
}

}  // namespace Bomsel
