// The picture book of the third level ("Scene4"): the open book "Book" with its two puzzles,
// "Puzzle1" and "Puzzle2", each six pieces on the left page and their six slots on the right;
// Tamsi and Ferlo stand in front.
//
// Where the pieces and slots lie on a 1920 x 1080 screen (pixels from the lower-left corner),
// for scripted drags: see PieceAt and SlotAt in the source.
#pragma once

#include "engine/objects/scene.h"

namespace content {

void BuildScene4(engine::Scene& scene);

}  // namespace content
