#include "scenes/car_ride/c_smoke_for_car.h"

#include "engine/animator.h"
#include "scenes/car_ride/c_main_scr.h"
#include "scenes/car_ride/c_second.h"

namespace Bomsel {
namespace {

void PlayOn(const engine::Handle<engine::GameObject>& object, const char* state) {
  if (!object)
    return;
  if (auto* animator = object->GetComponent<engine::Animator>())
    animator->Play(state);
}

}  // namespace

void c_smokeForCar::Update() {
  const c_MainScr* ride = c_MainScr::instance.get();
  const c_Second* second = scnd_scr.get();
  if (!ride || !second || !ob_car)
    return;
  if (ride->GameFinish) {
    ob_car->transform().set_position({-30, 0, 0});
    if (auto* animator = ob_car->GetComponentInChildren<engine::Animator>())
      animator->Play("idle");
  }
  if (ride->smoked && second->ob_carToMission2.get() == ob_car.get())
    f_smokeOn();
  else
    f_smokeOff();
}

void c_smokeForCar::f_smokeOn() {
  if (!ob_smoke)
    return;
  ob_smoke->SetActive(true);
  PlayOn(ob_smoke, "smoke");
}

void c_smokeForCar::f_smokeOff() {
  if (!ob_smoke)
    return;
  PlayOn(ob_smoke, "stop");
  ob_smoke->SetActive(false);
}

}  // namespace Bomsel
