// A flying score of the diving board: a number that appears at the jumper, flies to the score
// display, shrinks there and is gone. Each frame it eases 5 x frame time of the way towards its
// target in the plane; once closer than 0.5 its scale eases 4 x frame time towards nothing, and
// below a width scale of 0.05 it destroys itself. Without a target it stands still.
//
//   auto* score = engine::Instantiate(*number_template, jumper_position)
//                     ->GetComponent<Scene10_Text>();
//   score->SetPoints(17, &view->transform(), &display->transform());   // shows "17"
#pragma once

#include "engine/component.h"
#include "engine/object.h"
#include "engine/text_mesh.h"
#include "engine/transform.h"

namespace Bomsel {

class Scene10_Text : public engine::Component {
 public:
  float currentPoints = 0;
  engine::Handle<engine::TextMesh> curTextMesh;
  engine::Handle<engine::Transform> target;

  // Shows the points as a whole number (the fraction cut off), goes under `parent` keeping its
  // place in the world, and flies to `to`.
  void SetPoints(float points, engine::Transform* parent, engine::Transform* to);

 protected:
  void Awake() override;
  void Update() override;
};

}  // namespace Bomsel
