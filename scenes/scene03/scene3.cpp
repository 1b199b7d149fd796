/*
 * Plays the arrival in the living room as one routine that moves on as walks, lines and waits end.
 * Start sets the layers, then starts Process, which needs the whole family at first and later
 * tests the members it still uses. The camera is driven through the shared CameraController, and
 * the closing fade leads to the next scene.
 */
#include "scenes/scene03/scene3.h"

#include "scenes/scene04/living_room.h"
#include "story/camera/camera_controller.h"
#include "story/characters/family.h"
#include "story/toolkit/static_params.h"

namespace Bomsel {

void Scene3::Awake() {
  family = Family::Find(gameObject());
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
  // The walks below use the four handles unchecked, which holds because nothing yields between
  // this test and them.
  if (!family.complete())
    co_return;

  family.tamsi->WalkSetWalkAnimType(WalkAnimType::SpecRun);
  family.ferlo->WalkSetWalkAnimType(WalkAnimType::SpecRun);
  family.mama->Walk("WayMama");
  family.papa->Walk("WayPapa");
  family.ferlo->Walk("WayFerlo");
  family.tamsi->Walk("WayTamsi");
  for (const char* point : {"WayTamsi (1)", "WayTamsi (2)", "WayTamsi (3)", "WayTamsi (4)"})
    family.tamsi->WalkAddQueue(point);
  for (const char* point : {"WayFerlo (1)", "WayFerlo (2)", "WayFerlo (3)", "WayFerlo (4)"})
    family.ferlo->WalkAddQueue(point);

  // Ferlo is waited for first, so Papa turns after him even if Papa arrives earlier.
  while (family.ferlo && family.ferlo->WalkCheck())
    co_yield nullptr;
  if (family.ferlo)
    family.ferlo->WalkStop(WalkDirection::inverse);
  while (family.papa && family.papa->WalkCheck())
    co_yield nullptr;
  if (!family.tamsi || !family.ferlo || !family.papa)
    co_return;
  family.papa->WalkStop(WalkDirection::inverse);
  family.ferlo->Sit();
  family.tamsi->Sit();

  while (family.tamsi && family.tamsi->WalkCheck())
    co_yield nullptr;
  CameraController* camera = CameraController::instance.get();
  if (camera) {
    camera->AllowMove(true);
    camera->SetTarget(1.35f, -1.23f);
    camera->SetScale(3.3f);
    camera->SetSpeedMove(2);
    camera->SetSpeedScale(2);
  }
  while (family.tamsi && family.tamsi->TalkDelayed("kd-9", true))
    co_yield engine::WaitForEndOfFrame();
  // Fetched anew, since the controller may have gone while Tamsi was speaking.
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
