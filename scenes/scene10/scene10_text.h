// A flying score of the diving board: a number that appears at the jumper, flies to the score
// display, shrinks there and is gone. Each frame it eases 5 x frame time of the way towards its
// target in the plane; once closer than 0.5 its scale eases 4 x frame time towards nothing, and
// below a width scale of 0.05 it destroys itself. Without a target it stands still.
//
//   auto* score = engine::Instantiate(*number_template, jumper_position)
//                     ->GetComponent<Scene10_Text>();
//   score->SetPoints(17, &view->transform(), &display->transform());   // shows "17"
#pragma once

#include "engine/objects/component.h"
#include "engine/objects/game_object.h"
#include "engine/objects/object.h"
#include "engine/objects/text_mesh.h"
#include "engine/objects/transform.h"
#include "engine/time/routine.h"

namespace Bomsel {

class Scene10_Text : public engine::Component {
 public:
  float currentPoints = 0;
  engine::Handle<engine::TextMesh> curTextMesh;
  engine::Handle<engine::Transform> target;

  // Shows the points as a whole number (the fraction cut off), goes under `parent` keeping its
  // place in the world, and flies to `to`.
  void SetPoints(float points, engine::Transform* parent, engine::Transform* to);
  // A fade the flight does not use (it shrinks the number instead): a second after it starts,
  // the number fades out. The target is not used.
  engine::Routine Mover(engine::Handle<engine::Transform> target);
  // Fades every sprite and text under `go` from the first one's opacity towards
  // `_colorTarget_a` (0 or 1) by at most 1 a second, their colours otherwise kept.
  static engine::Routine LerpColor(engine::Handle<engine::GameObject> go, int _colorTarget_a);

 protected:
  void Awake() override;
  void Update() override;
};

}  // namespace Bomsel
