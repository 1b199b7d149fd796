// The packaged object templates of the story toolkit.
#pragma once

#include "engine/io/resources.h"

namespace content {

// "EffectsFireworks": a two-second burst of fireworks that ends itself.
void RegisterStoryTemplates(engine::Resources& resources);

}  // namespace content
