// The family in the car ride's drive: all four sit, and Tamsi and Ferlo take photos out of the
// window at fixed times from the drive's first frame (Tamsi at 5 s and 18 s, Ferlo at 10 s and
// 25 s), whatever happens on the road. With effects off, every audio source of the drive's
// scene is switched off.
//
//   Place("FamilyPoses", {0, 0, 0})->AddComponent<Bomsel::Scene1_CarGameController>();
#pragma once

#include <string>

#include "engine/objects/component.h"
#include "engine/objects/object.h"
#include "engine/time/routine.h"
#include "story/characters/family.h"
#include "story/characters/player_controller.h"

namespace Bomsel {

class Scene1_CarGameController : public engine::Component {
 public:
  // The four family members, found by their objects' names.
  Family family;

  // Waits `seconds`, then plays `state` on the character's animator.
  engine::Routine AnimEffect(engine::Handle<PlayerController> character, float seconds,
                             std::string state);

 protected:
  void Awake() override;
  void Start() override;
};

}  // namespace Bomsel
