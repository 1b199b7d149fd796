// The packaged object templates of the story toolkit.
#pragma once

#include "engine/io/resources.h"

namespace content {

// "EffectsFireworks": a two-second burst of fireworks that ends itself; the dress-up's items
// under "Scene7/<part>/" (content/dressup_parts.h); "Scene10/TextPoints", the diving board's
// flying score: a text under an object with its Scene10_Text; the ice-cream stand's ingredients
// under "Scene12/" (content/scene12_layout.h).
void RegisterStoryTemplates(engine::Resources& resources);

}  // namespace content
