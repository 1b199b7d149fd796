// The lunch-tray level "Scene8": the family with the trolley, two buffet tables and the table
// template, eight source foods, the tray with its places, the wanted strip, the menu book, the
// opened tray view with "Close", the difficulty panel, the photo overlay and the controller
// that travels with Ferlo, carrying the camera, the tray, the strip and the views.
#pragma once

#include "engine/objects/scene.h"

namespace content {

void BuildScene8(engine::Scene& scene);

}  // namespace content
