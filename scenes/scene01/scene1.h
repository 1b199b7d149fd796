// The controller of the landing scene "Scene1": the family sits in the plane, Tamsi speaks, and
// once the plane reports that it stands on the ground the scene fades to the taxi ("Scene1_End").
// Nothing else ends the scene.
//
//   Place("Scene1", {0, 0, 0})->AddComponent<Bomsel::Scene1>();
#pragma once

#include "engine/objects/component.h"
#include "engine/objects/object.h"
#include "engine/time/routine.h"
#include "story/characters/family.h"
#include "story/characters/player_controller.h"

namespace Bomsel {

class Scene1 : public engine::Component {
 public:
  // The four family members, found by their objects' names.
  Family family;

  // The landing script: the fade-in, 3 s, the line "kd-1", then a test a frame for the
  // touch-down (the first in the line's step) and the switch to "Scene1_End".
  engine::Routine Process();

 protected:
  void Start() override;
};

}  // namespace Bomsel
