// What the story levels' layouts are built from beside the car ride's placing helpers
// (content/car_ride_parts.h): the check of the packaged data a level needs, characters driven by
// the toolkit's PlayerController, way points, and the fade-in cover and photo overlay that every
// level's start and end look up by name.
//
//   if (!story_level::CheckControllers("Scene11", {"Character", "Foto"})) return;
//   story_level::MakeCharacter("Ferlo", Bomsel::PlayerType::ferlo, {-4, -2.5f, 0}, kGreen);
//   story_level::Point("SpadePos", {-1.5f, -2.5f, 0});
//   story_level::MakeFadeAndPhoto();
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/game_object.h"
#include "engine/math.h"
#include "story/characters/player_controller.h"
#include "story/characters/player_type.h"

namespace content::story_level {

// Whether every animator controller named is packaged. When one is missing, one error line
// names the scene and it, and the answer is false: the layout builds nothing.
bool CheckControllers(std::string_view scene, const std::vector<std::string>& controllers);

// A character standing at `at` (its feet), a box of `color` and `size`, with the "Character"
// animator and a PlayerController of `type`.
Bomsel::PlayerController* MakeCharacter(std::string name, Bomsel::PlayerType type,
                                        engine::Vector3 at, engine::Color color,
                                        engine::Vector2 size = {0.8f, 1.6f});
// An empty object whose position a walk or a move goes to.
engine::GameObject* Point(std::string name, engine::Vector3 at);
// The canvas "LevelCover" with the fade-in cover "AutoFade" and the photo overlay "Foto"
// (inactive until the photo).
void MakeFadeAndPhoto();

}  // namespace content::story_level
