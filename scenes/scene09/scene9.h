// The walk of level 9, after the lunch: the family, dressed again in the outfits saved at the
// dressing room (papa, the girl, mama, the boy), walks on toward the pool. After 1.2 s the girl
// runs to "TamsiWalkPoint" and the others set off far to the right; as soon as the girl has arrived
// all four stop where they are (the children turn about), she says "kd-65", everybody cheers under
// fireworks, and 2.5 s later the diving scene "Scene10" opens. There is nothing to tap.
//
//   scene_object->AddComponent<Bomsel::Scene9>();   // after the family is built
#pragma once

#include "engine/objects/component.h"
#include "engine/time/routine.h"
#include "story/characters/family.h"
#include "story/characters/player_controller.h"

namespace Bomsel {

class Scene9 : public engine::Component {
 public:
  // How far to the right the others set off: beyond the scene, so they walk on until stopped.
  static constexpr float kWalkOnDistance = 99;

  // The four family members, found by their objects' names.
  Family family;

  bool GroupWalkCheck() const { return family.GroupWalkCheck(); }

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::Routine Process();
};

}  // namespace Bomsel
