// What the story levels' layouts share: the family of four as characters, the camera with its
// controller, way points, the photo overlay that ends a level, the overlay with the fade-in cover
// and the in-game button bar, and the checks of the animator controllers and clips a level needs.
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
#include "engine/math.h"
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
  // Whether each wears the dress-up's anchors and default drawings, so it can be dressed in
  // the outfit saved in the dressing room.
  bool dressed = false;
};

// The four characters "Bomsel_papa", "Bomsel_mama", the girl and "Ferlo", each a coloured box
// of its height with the family's animator, standing on the ground line.
Family MakeFamily(const FamilyPlaces& places);

// The inactive overlay "Foto" with the photo's animator, on a canvas of its own.
void MakeFotoOverlay();

// The scene's main camera with the story camera controller.
engine::GameObject* MakeCamera();

// An empty object marking a place the characters walk to.
engine::GameObject* WayPoint(std::string name, engine::Vector2 at);

// The canvas "Canvas" with the in-game button bar at the upper right (the music button
// "ButtonSound" with its icons "SoundOn" and "SoundOff", "ButtonMenu" that opens and closes the
// bar's panel "Menu", and the panel's exit button "ButtonExit"; the bar's ButtonsIfnGame on the
// canvas) and the inactive fade-in cover "AutoFade" over everything.
engine::GameObject* MakeInGameOverlay();

// Whether every voice or effect clip named is packaged (in the current language or without
// one); when one is missing, one error line names the scene and the clip, and the answer is
// false: the layout builds nothing.
bool CheckClips(std::string_view scene, const std::vector<std::string>& clips);

// Whether every animator controller named is packaged; when one is missing, one error line
// names the scene and the controller, and the answer is false: the layout builds nothing.
bool CheckControllers(std::string_view scene, const std::vector<std::string>& controllers);
// The same for packaged object templates.
bool CheckTemplates(std::string_view scene, const std::vector<std::string>& templates);

}  // namespace content::story
