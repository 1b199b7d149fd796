// The family leaves the living room for the lift ("Scene4_End"): the children get up from the
// sofa, everyone walks to the lift, Tamsi says "kd-22", the doors open and the four step in one
// after the other, growing smaller as they go in; the doors close and the scene fades to the
// lift game ("Scene3Lift").
#pragma once

#include "engine/animation/animator.h"
#include "engine/objects/component.h"
#include "engine/objects/object.h"
#include "engine/time/routine.h"
#include "story/characters/family.h"
#include "story/characters/player_controller.h"

namespace Bomsel {

class Scene4_End : public engine::Component {
 public:
  // The four family members, found by their objects' names.
  Family family;
  // The lift's doors ("Lift").
  engine::Handle<engine::Animator> lift;

  engine::Routine Process();

 protected:
  void Awake() override;
  void Start() override;
};

}  // namespace Bomsel
