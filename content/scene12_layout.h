// The ice-cream stand "Scene12": the stand with its counter, the cone stand, the four
// ice-cream machines with their levers and effects, the syrups and decorations, the cart and its
// stations, the seller, the family as the customers with their way points, the wish cloud, and
// the level's script; and the packaged templates "Scene12/" + an ingredient's name that the taps
// copy onto the cart, the cone and into the cloud.
#pragma once

#include "engine/io/resources.h"
#include "engine/objects/scene.h"

namespace content {

void BuildScene12(engine::Scene& scene);
// "Scene12/rojok_BigVaffle" and the other fifteen ingredients' templates.
void RegisterScene12Templates(engine::Resources& resources);

}  // namespace content
