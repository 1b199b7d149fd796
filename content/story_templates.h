// The packaged object templates of the story toolkit.
#pragma once

#include "engine/io/resources.h"

namespace content {

// "EffectsFireworks": a two-second burst of fireworks that ends itself; the dress-up's items
// under "Scene7/<part>/" (content/dressup_parts.h).
void RegisterStoryTemplates(engine::Resources& resources);

}  // namespace content
