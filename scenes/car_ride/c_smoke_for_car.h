// A mission car's smoke, shown while it is the smoking car, and its parking place once the drive
// is over: (-30, 0, 0), idling.
#pragma once

#include "engine/animation/animator.h"
#include "engine/objects/component.h"
#include "engine/objects/game_object.h"
#include "engine/objects/layout_mark.h"
#include "engine/objects/object.h"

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
  // Puts the car in its parking place, idling.
  void Park();
  engine::Animator* CarAnimator();
  // Whether the smoke is known hidden and stopped (see quiet_at_).
  bool Quiet() const;

  engine::Handle<engine::GameObject> smoke_of_;  // the smoke the animator was looked up on
  engine::Handle<engine::Animator> smoke_animator_;
  // The smoke found hidden and stopped, and the layout as it then stood (engine/objects/
  // layout_mark.h: every switch, component and object made or gone changes it). A hidden smoke's
  // animator is not stepped, and only this component plays it or gives it a controller, so while
  // the mark holds it is hidden and stopped still.
  engine::ObjectId quiet_smoke_;
  engine::LayoutMark quiet_at_;
  engine::Handle<engine::GameObject> car_of_;  // the car the animator was looked up in
  engine::Handle<engine::Animator> car_animator_;
  engine::LayoutMark car_animator_at_;  // the layout it was looked up in
};

}  // namespace Bomsel
