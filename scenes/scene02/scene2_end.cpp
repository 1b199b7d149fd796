/*
 * Runs the departure as a main script with a second routine that drives the car beside it. Awake
 * looks up the family, the car, its goal and its animator; Start sets the drawing order and then
 * starts Process, which launches CarAway and goes on without waiting for it. The two share the
 * car's animator, so the order of their switches matters. The small helpers skip a missing family
 * member, and the script carries on with the others.
 */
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

// A missing member counts as not walking, so it can't hold up the wait for the others.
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
  family = Family::Find(gameObject());
  car = TransformOf(gameObject(), "car2");
  Way_Car = TransformOf(gameObject(), "Way_Car");
  animCar = Helpers::FindInSceneOf<engine::Animator>(gameObject(), "blue car");
}

void Scene2_End::Start() {
  // Each in front of the one before: Mama at the back, the car in front of all.
  RaiseOrder(family.mama, 20);
  RaiseOrder(family.papa, 40);
  RaiseOrder(family.ferlo, 60);
  RaiseOrder(family.tamsi, 80);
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
  PlayState(family.tamsi, "bag_idle_tAmsi");
  PlayState(family.ferlo, "bag_idle_ferlo");
  PlayState(family.mama, "bag_idle_mama");
  PlayState(family.papa, "bag_idle_papa");
  StartCoroutine(CarAway());
  while (family.tamsi && family.tamsi->TalkDelayed("kd-7"))
    co_yield engine::WaitForEndOfFrame();
  co_yield engine::WaitForSeconds(0.2f);
  WalkWithBag(family.mama);
  co_yield engine::WaitForSeconds(0.7f);
  WalkWithBag(family.papa);
  co_yield engine::WaitForSeconds(0.5f);
  WalkWithBag(family.ferlo);
  co_yield engine::WaitForSeconds(0.8f);
  WalkWithBag(family.tamsi);
  WalkTo(family.papa, "Way_PApa");
  WalkTo(family.ferlo, "Way_Ferlo");
  WalkTo(family.mama, "Way_Mama");
  WalkTo(family.tamsi, "Way_Tamsi");
  // At least 0.2 + 0.7 + 0.5 + 0.8 = 2.2 s have passed since CarAway started, and it switches the
  // animator on after 1 s, so this switch-off comes later and is not undone.
  SetCarAnimator(false);
  while (Walks(family.tamsi) || Walks(family.ferlo) || Walks(family.mama) || Walks(family.papa))
    co_yield nullptr;
  if (family.mama)
    family.mama->WalkStop(WalkDirection::inverse);
  while (family.tamsi && family.tamsi->TalkDelayed("kd-8"))
    co_yield engine::WaitForEndOfFrame();
  StartCoroutine(StaticParams::Photo("Scene2", "Scene3"));
}

engine::Routine Scene2_End::CarAway() {
  co_yield engine::WaitForSeconds(1);
  if (!car || !Way_Car) {
    // With both missing, only "car2" is named, because car is tested first.
    engine::Log::Error(std::string("Scene2_End: ") +
                       (car ? "there is no \"Way_Car\"" : "there is no \"car2\"") +
                       "; the car stays where it is");
    co_return;
  }
  SetCarAnimator(true);
  SFX::PlayLoop(kCarLoop, 1);
  // DriveTowards returns true on arrival. The step follows the frame time, so the speed doesn't
  // depend on the frame rate: 5 units a second over 0.02 s gives 0.1. Both handles are tested
  // again each frame because the objects can go while the routine is suspended.
  while (car && Way_Car &&
         !DriveTowards(*car, Way_Car->position(),
                       kCarSpeed * static_cast<float>(engine::Time::deltaTime())))
    co_yield nullptr;
  SFX::StopLoop(kCarLoop);
}

}  // namespace Bomsel
