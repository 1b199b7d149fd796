// What the story levels' layouts share: the family of four as characters, the photo overlay
// that ends a level, and the check of the animator controllers a level needs.
//
// Positions are world units; the camera shows 10 units top to bottom and 17.8 across
// (1920 x 1080 pixels, 108 a unit).
//
//   if (!story::CheckControllers("Scene8", {"Scene8/MenuBook"})) return;
//   story::Family family = story::MakeFamily({.girl = "Tammsi"}, -2.6f);
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/game_object.h"
#include "story/characters/player_controller.h"

namespace content::story {

struct Family {
  Bomsel::PlayerController* papa = nullptr;
  Bomsel::PlayerController* mama = nullptr;
  Bomsel::PlayerController* girl = nullptr;
  Bomsel::PlayerController* boy = nullptr;
};

struct FamilyPlaces {
  std::string girl = "Tamsi";
  float papa_x = -6;
  float mama_x = -4;
  float girl_x = -2;
  float boy_x = -0.5f;
  // Where their feet stand.
  float ground_y = -4;
  std::string controller = "Character";
};

// The four characters "Bomsel_papa", "Bomsel_mama", the girl and "Ferlo", each a coloured box
// of its height with the family's animator, standing on the ground line.
Family MakeFamily(const FamilyPlaces& places);

// The inactive overlay "Foto" with the photo's animator, on a canvas of its own.
void MakeFotoOverlay();

// Whether every animator controller named is packaged; when one is missing, one error line
// names the scene and the controller, and the answer is false: the layout builds nothing.
bool CheckControllers(std::string_view scene, const std::vector<std::string>& controllers);

}  // namespace content::story
