// A lane trigger: a car entering it flips whether its lane counts as occupied, so a car that
// crosses both triggers of a lane marks it occupied and then free again. While the slow car
// changes lanes only the slow car counts. The lane is told by the name of `poin`: "top_center"
// and "top_B" the top lane, "center_..." the center lane, "down_..." the down lane.
#pragma once

#include "engine/objects/component.h"
#include "engine/objects/game_object.h"
#include "engine/objects/object.h"
#include "engine/physics/collider.h"

namespace Bomsel {

class c_Second;

class c_street : public engine::Component, public engine::ITriggerHandler {
 public:
  engine::Handle<engine::GameObject> poin;
  engine::Handle<c_Second> scnd_scr;

  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace Bomsel
