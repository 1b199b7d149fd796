// The volleyball level ("Scene11ValleyBall", build position 21): the beach court with the family
// on the sand to the left (x below 0) and the dolphins in the sea to the right, the ball and its
// shadow, the cloud curtain and the countdown, the crab, the boat, the waves, the fireworks, the
// first-hit hint, the pause button and the exit button, the pause, exit and win panels, the
// in-game bar ("PanelInGame": the score text, the score balls "BallBomsel (n)" and
// "BallDolphin (n)", the skill buttons) and the photo overlay.
//
// Depth is the court's depth: the catch points lie at z 0.6 (far) to 1 (near), which scales the
// ball and draws it in front of the near players. The panels rest at y 12, above the view, and
// slide to the centre when shown.
#pragma once

#include "engine/objects/scene.h"

namespace content {

void BuildScene11ValleyBall(engine::Scene& scene);

}  // namespace content
