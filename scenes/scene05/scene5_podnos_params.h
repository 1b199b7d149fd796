// One thing a guest of the hotel corridor may wish for ("Scene5"): the object on the porter's
// trolley, and the voice line in which the porter names it. The scene keeps them as a list;
// each guest door gets one on the scene's first frame.
#pragma once

#include <string>

#include "engine/objects/game_object.h"
#include "engine/objects/object.h"

namespace Bomsel {

struct Scene5_PodnosParams {
  // The object name of the thing on the trolley, which a tap must hit.
  std::string thingName;
  // That thing; it has sprites and an animator.
  engine::Handle<engine::GameObject> goSceneThing;
  std::string phrase;
};

}  // namespace Bomsel
