#include "scenes/car_ride/c_smoke_for_car.h"

#include "engine/animator.h"
#include "scenes/car_ride/c_main_scr.h"
#include "scenes/car_ride/c_second.h"

namespace Bomsel {

engine::Animator* c_smokeForCar::SmokeAnimator() {
  // The first animator of the smoke, as GetComponent finds it: components are only added after
  // the others, so the one found stays the first while it lives and the smoke is the same.
  if (smoke_of_ == ob_smoke) {
    if (engine::Animator* kept = smoke_animator_.get())
      return kept;
  }
  smoke_of_ = ob_smoke;
  smoke_animator_ = ob_smoke ? ob_smoke->GetComponent<engine::Animator>() : nullptr;
  return smoke_animator_.get();
}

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
  // The car is alive, so the slot names it exactly when it holds its identity.
  if (ride->smoked && second->ob_carToMission2.id() == ob_car.id())
    f_smokeOn();
  else
    f_smokeOff();
}

void c_smokeForCar::f_smokeOn() {
  if (!ob_smoke)
    return;
  ob_smoke->SetActive(true);
  if (engine::Animator* animator = SmokeAnimator())
    animator->Play("smoke");
}

void c_smokeForCar::f_smokeOff() {
  engine::GameObject* smoke = ob_smoke.get();
  if (!smoke)
    return;
  engine::Animator* animator = SmokeAnimator();
  // Hidden and stopped already, as the smoke is on most frames: playing the state it is in
  // changes nothing (a layer's state names are its own), nor does hiding it again.
  if (!smoke->activeSelf() && (!animator || animator->currentStateName() == "stop"))
    return;
  if (animator)
    animator->Play("stop");
  smoke->SetActive(false);
}

}  // namespace Bomsel
