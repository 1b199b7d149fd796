// The shop's departure ("Scene2_End"): the family shows its bags, Tamsi speaks, the car drives
// off to "Way_Car", the four walk out with their bags to their way points ("Way_PApa",
// "Way_Ferlo", "Way_Mama", "Way_Tamsi"), Mama turns round, Tamsi speaks again and the level's
// photo is taken ("Scene2" passed, "Scene3" open).
//
// The car arrives within kArrivedWithin of its point (story/toolkit/plane.h); without the car or
// its point there is nothing to drive: one error line when it would set off, and the script
// goes on.
//
//   Place("Scene2_End", {0, 0, 0})->AddComponent<Bomsel::Scene2_End>();
#pragma once

#include "engine/animation/animator.h"
#include "engine/objects/component.h"
#include "engine/objects/object.h"
#include "engine/objects/transform.h"
#include "engine/time/routine.h"
#include "story/characters/family.h"
#include "story/characters/player_controller.h"

namespace Bomsel {

class Scene2_End : public engine::Component {
 public:
  // Units a second.
  static constexpr float kCarSpeed = 5;

  // The four family members, found by their objects' names.
  Family family;
  // "car2", "Way_Car" and the animator of "blue car".
  engine::Handle<engine::Transform> car;
  engine::Handle<engine::Transform> Way_Car;
  engine::Handle<engine::Animator> animCar;

  // The departure script.
  engine::Routine Process();
  // A second later the car drives to "Way_Car" with its engine heard.
  engine::Routine CarAway();

 protected:
  void Awake() override;
  void Start() override;

 private:
  void SetCarAnimator(bool enabled);
};

}  // namespace Bomsel
