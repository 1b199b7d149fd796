// "RateMeScene": the game's own five-star panel on a plain backdrop, opened by its build position
// (bomsel --scene 4). The panel's children are the ones it finds by name:
//
//   "RateMePanel"  the panel (RateMePanel), with the question "Title"
//   "table"        the row of stars "star1" .. "star5"
//   "true"         "Rate": the store page when four or five stars are lit
//   "false"        "Later": the panel goes
//
//   scenes.Register("RateMeScene", 4, content::BuildRateMeScene);
#pragma once

#include "engine/objects/scene.h"

namespace content {

void BuildRateMeScene(engine::Scene& scene);

}  // namespace content
