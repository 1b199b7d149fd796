#include "scenes/car_ride/c_smoke_for_car.h"

#include "engine/animation/animator.h"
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
  if (!ride || !second)
    return;
  // A slot names the car exactly when it holds the car's identity (whether the car lives is
  // asked after).
  const bool smoking = ride->smoked && second->ob_carToMission2.id() == ob_car.id();
  // The frame of most frames, the smoke kept hidden and stopped: nothing to do, whether the car
  // lives or not.
  if (!ride->GameFinish && !smoking && Quiet())
    return;
  if (!ob_car)
    return;
  if (ride->GameFinish)
    Park();
  if (smoking)
    f_smokeOn();
  else
    f_smokeOff();
}

bool c_smokeForCar::Quiet() const {
  return quiet_at_.Holds() && quiet_smoke_ == ob_smoke.id();
}

void c_smokeForCar::Park() {
  ob_car->transform().set_position({-30, 0, 0});
  if (engine::Animator* animator = CarAnimator())
    animator->Play("idle");
}

engine::Animator* c_smokeForCar::CarAnimator() {
  // The car's first animator in its tree, as GetComponentInChildren finds it, kept while no
  // switch, parent, sibling order, component or object changed since it was found.
  if (!car_animator_at_.Holds() || car_of_ != ob_car) {
    const engine::LayoutMark now = engine::LayoutMark::Now();
    car_of_ = ob_car;
    car_animator_ = ob_car ? ob_car->GetComponentInChildren<engine::Animator>() : nullptr;
    car_animator_at_ = now;
  }
  return car_animator_.get();
}

void c_smokeForCar::f_smokeOn() {
  if (!ob_smoke)
    return;
  quiet_at_ = {};
  ob_smoke->SetActive(true);
  if (engine::Animator* animator = SmokeAnimator())
    animator->Play("smoke");
}

void c_smokeForCar::f_smokeOff() {
  engine::GameObject* smoke = ob_smoke.get();
  if (!smoke)
    return;
  if (Quiet())
    return;
  const engine::LayoutMark now = engine::LayoutMark::Now();
  engine::Animator* animator = SmokeAnimator();
  // Hidden and stopped already, as the smoke is on most frames: playing the state it is in
  // changes nothing (a layer's state names are its own), nor does hiding it again.
  if (!smoke->activeSelf() && (!animator || animator->currentStateName() == "stop")) {
    quiet_at_ = now;
    quiet_smoke_ = ob_smoke.id();
    return;
  }
  if (animator)
    animator->Play("stop");
  smoke->SetActive(false);
}

}  // namespace Bomsel
