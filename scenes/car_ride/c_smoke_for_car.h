// A mission car's smoke, shown while it is the smoking car, and its parking place once the drive
// is over: (-30, 0, 0), idling.
#pragma once

#include "engine/animator.h"
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/object.h"

namespace Bomsel {

class c_Second;

class c_smokeForCar : public engine::Component {
 public:
  engine::Handle<engine::GameObject> ob_car;
  engine::Handle<engine::GameObject> ob_smoke;  // with an animator
  engine::Handle<c_Second> scnd_scr;

  void f_smokeOn();
  void f_smokeOff();

 protected:
  void Update() override;

 private:
  engine::Animator* SmokeAnimator();

  engine::Handle<engine::GameObject> smoke_of_;  // the smoke the animator was looked up on
  engine::Handle<engine::Animator> smoke_animator_;
};

}  // namespace Bomsel
