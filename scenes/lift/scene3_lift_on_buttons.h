// A floor button of the lift's panel ("Scene3Lift"): the floor it stands for, the voice line in
// which a passenger asks for that floor, and the decoration shown on that floor's door while the
// floor is the ride's target. The lift game (scene3_lift_game.h) finds the buttons when it is
// created and hit-tests them at each tap through their 2D colliders.
//
//   auto* button = go->AddComponent<Bomsel::Scene3_Lift_OnButtons>();
//   button->number = 5;
//   button->phrase = "lift_floor_5";
#pragma once

#include <string>

#include "engine/objects/component.h"
#include "engine/objects/game_object.h"
#include "engine/objects/object.h"

namespace Bomsel {

class Scene3_Lift_OnButtons : public engine::Component {
 public:
  int number = 0;
  std::string phrase;
  // May be none on a button that is never a target.
  engine::Handle<engine::GameObject> goDoorDecoration;

  // The hint: the button's animator plays "LiftButtonHelper".
  void HelperPlayAnim();
};

}  // namespace Bomsel
