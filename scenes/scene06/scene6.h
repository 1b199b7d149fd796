// The walk of level 6: the family walks up to the dressing room. After the scene's fade-in and
// 1.2 s each member walks to a point of its own ("Way_PApa", "Way_Ferlo", "Way_Mama",
// "Way_Tamsi"); once the last has arrived the children turn about, the girl says "kd-35", and
// after 0.5 s everybody cheers under fireworks; 2.5 s later the dress-up scene "Scene7" opens.
// There is nothing to tap.
//
//   scene_object->AddComponent<Bomsel::Scene6>();   // after the family is built
#pragma once

#include "engine/objects/component.h"
#include "engine/time/routine.h"
#include "story/characters/family.h"
#include "story/characters/player_controller.h"

namespace Bomsel {

class Scene6 : public engine::Component {
 public:
  // The four family members, found by their objects' names.
  Family family;
  float dist = 15;

  bool GroupWalkCheck() const { return family.GroupWalkCheck(); }

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::Routine Process();
};

}  // namespace Bomsel
