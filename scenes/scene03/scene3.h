// The living room of the third level ("Scene3"): the family comes in, sits down, the camera
// draws close while Tamsi speaks, and the scene fades to the picture book ("Scene4").
//
// The script starts on the first frame, after the room's sorting layers are set:
//   fade-in, 1.2 s; everyone walks in (the children through their queued points); Ferlo, then
//   Papa turn round once there; the children sit; when Tamsi is seated the camera zooms in;
//   Tamsi says "kd-9"; the camera returns; 1 s; the fade to "Scene4".
#pragma once

#include "engine/objects/component.h"
#include "engine/objects/object.h"
#include "engine/time/routine.h"
#include "story/characters/family.h"
#include "story/characters/player_controller.h"

namespace Bomsel {

class Scene3 : public engine::Component {
 public:
  // The four family members, found by their objects' names.
  Family family;

  engine::Routine Process();

 protected:
  void Awake() override;
  void Start() override;
};

}  // namespace Bomsel
