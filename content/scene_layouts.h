// The game's scenes: every layout of the build list, registered by name and build position.
//
// Position 0 is the boot scene, 1 and 2 the car ride's first page and drive (reached by
// position, never by name), then every scene of the game's scene list in its order. Scenes that
// a later stage of the game fills are empty placeholders.
#pragma once

#include "engine/objects/scene.h"

namespace content {

// The boot scene; the engine opens it first.
inline constexpr const char* kBootScene = "InitScene";
inline constexpr const char* kCarRideFirstPage = "CarRideFirstPage";
inline constexpr const char* kCarRideDrive = "CarRideDrive";

void RegisterSceneLayouts(engine::SceneManager& scenes);

}  // namespace content
