#include "scenes/scene02/scene2_end.h"

#include <string>

#include "engine/log.h"
#include "engine/objects/game_object.h"
#include "engine/time/time.h"
#include "story/characters/family.h"
#include "story/sound/sfx.h"
#include "story/toolkit/helpers.h"
#include "story/toolkit/plane.h"
#include "story/toolkit/static_params.h"

namespace Bomsel {
namespace {

constexpr const char* kCarLoop = "Машина едет";

engine::Transform* TransformOf(const engine::GameObject& of, const char* name) {
  engine::GameObject* found = Helpers::FindInSceneOf(of, name);
  return found ? &found->transform() : nullptr;
}

bool Walks(const engine::Handle<PlayerController>& member) {
  return member && member->WalkCheck();
}

void WalkTo(const engine::Handle<PlayerController>& member, const char* point) {
  if (member)
    member->Walk(point);
}

void RaiseOrder(const engine::Handle<PlayerController>& member, int order) {
  if (member)
    StaticParams::SetOrderInLayer(&member->transform(), order);
}

void WalkWithBag(const engine::Handle<PlayerController>& member) {
  if (member)
    member->WalkSetWalkAnimType(WalkAnimType::BagWalk);
}

}  // namespace

void Scene2_End::Awake() {
  const Family family = Family::Find(gameObject());
  tamsiController = family.tamsi;
  ferloController = family.ferlo;
  mamaController = family.mama;
  papaController = family.papa;
  car = TransformOf(gameObject(), "car2");
  Way_Car = TransformOf(gameObject(), "Way_Car");
  animCar = Helpers::FindInSceneOf<engine::Animator>(gameObject(), "blue car");
}

void Scene2_End::Start() {
  // Each in front of the one before: Mama at the back, the car in front of all.
  RaiseOrder(mamaController, 20);
  RaiseOrder(papaController, 40);
  RaiseOrder(ferloController, 60);
  RaiseOrder(tamsiController, 80);
  if (animCar)
    StaticParams::SetOrderInLayer(&animCar->transform(), 100);
  StartCoroutine(Process());
}

void Scene2_End::SetCarAnimator(bool enabled) {
  if (animCar)
    animCar->set_enabled(enabled);
}

engine::Routine Scene2_End::Process() {
  SetCarAnimator(false);
  StartCoroutine(StaticParams::AutoFade());
  co_yield engine::WaitForSeconds(1.2f);
  PlayState(tamsiController, "bag_idle_tAmsi");
  PlayState(ferloController, "bag_idle_ferlo");
  PlayState(mamaController, "bag_idle_mama");
  PlayState(papaController, "bag_idle_papa");
  StartCoroutine(CarAway());
  while (tamsiController && tamsiController->TalkDelayed("kd-7"))
    co_yield engine::WaitForEndOfFrame();
  co_yield engine::WaitForSeconds(0.2f);
  WalkWithBag(mamaController);
  co_yield engine::WaitForSeconds(0.7f);
  WalkWithBag(papaController);
  co_yield engine::WaitForSeconds(0.5f);
  WalkWithBag(ferloController);
  co_yield engine::WaitForSeconds(0.8f);
  WalkWithBag(tamsiController);
  WalkTo(papaController, "Way_PApa");
  WalkTo(ferloController, "Way_Ferlo");
  WalkTo(mamaController, "Way_Mama");
  WalkTo(tamsiController, "Way_Tamsi");
  SetCarAnimator(false);
  while (Walks(tamsiController) || Walks(ferloController) || Walks(mamaController) ||
         Walks(papaController))
    co_yield nullptr;
  if (mamaController)
    mamaController->WalkStop(WalkDirection::inverse);
  while (tamsiController && tamsiController->TalkDelayed("kd-8"))
    co_yield engine::WaitForEndOfFrame();
  StartCoroutine(StaticParams::Photo("Scene2", "Scene3"));
}

engine::Routine Scene2_End::CarAway() {
  co_yield engine::WaitForSeconds(1);
  if (!car || !Way_Car) {
    engine::Log::Error(std::string("Scene2_End: ") +
                       (car ? "there is no \"Way_Car\"" : "there is no \"car2\"") +
                       "; the car stays where it is");
    co_return;
  }
  SetCarAnimator(true);
  SFX::PlayLoop(kCarLoop, 1);
  while (car && Way_Car &&
         !DriveTowards(*car, Way_Car->position(),
                       kCarSpeed * static_cast<float>(engine::Time::deltaTime())))
    co_yield nullptr;
  SFX::StopLoop(kCarLoop);
}

}  // namespace Bomsel
