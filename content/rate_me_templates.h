// The rate-me dialogue's packaged panel "RateMeModuleRes/RateMeCanvas": an overlay canvas, built
// inactive, over which a dark backdrop fades in, holding the localised line, five stars (the
// fourth and fifth count as a good rating), "Rate" (waiting for a star) and "Close".
//
//   "RateMeCanvas" > "RateMePanel" (PanelScript) > "RateMeFrame" > "RateMeText", "RateMeStars"
//   ("RateMeStar1" .. "RateMeStar5"), "RateMeRate", "RateMeClose"
//
//   content::RegisterRateMeTemplates(engine.resources());
#pragma once

#include "engine/io/resources.h"

namespace content {

void RegisterRateMeTemplates(engine::Resources& resources);

}  // namespace content
