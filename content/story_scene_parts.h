// What the story levels' layouts share: the family of four as characters (standing in a row, or
// one by one with the family's animator wherever a level puts them), the camera with its
// controller, way points, tap boxes, texts in the world, the photo overlay that ends a level,
// the overlay with the fade-in cover and the in-game button bar, and the checks of the animator
// controllers and clips a level needs.
//
// Positions are world units; the camera shows 10 units top to bottom and 17.8 across
// (1920 x 1080 pixels, 108 a unit).
//
//   if (!story::CheckControllers("Scene8", {"Scene8/MenuBook"})) return;
//   story::Family family = story::MakeFamily({.girl = "Tammsi"}, -2.6f);
//   Bomsel::PlayerController* tamsi = story::FamilyMember(story::kTamsi, {-3, -2, 0}, plane);
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/game_object.h"
#include "engine/math.h"
#include "engine/physics/collider2d.h"
#include "engine/text_mesh.h"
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

// The family's animator controller of the levels that seat the family, take photos and carry
// bags: walking, talking and sitting, and those poses.
inline constexpr const char* kFamilyAnimator = "StoryFamily";

// A family member: its object's name, type, size and colour.
struct FamilyLook {
  const char* name;
  Bomsel::PlayerType type;
  engine::Vector2 size;
  engine::Color color;
};
inline constexpr FamilyLook kTamsi = {
    "Tamsi", Bomsel::PlayerType::tAmsi, {0.8f, 1.6f}, {0.95f, 0.45f, 0.65f, 1}};
inline constexpr FamilyLook kFerlo = {
    "Ferlo", Bomsel::PlayerType::ferlo, {0.8f, 1.5f}, {0.35f, 0.75f, 0.35f, 1}};
inline constexpr FamilyLook kMama = {
    "Bomsel_mama", Bomsel::PlayerType::mama, {1, 2.2f}, {0.65f, 0.4f, 0.85f, 1}};
inline constexpr FamilyLook kPapa = {
    "Bomsel_papa", Bomsel::PlayerType::pApa, {1.1f, 2.4f}, {0.3f, 0.45f, 0.85f, 1}};

// One member with the family's animator, its sprite's bottom at `feet`, under `parent` when
// given; `order` is its sprite's order on "Default".
Bomsel::PlayerController* FamilyMember(const FamilyLook& look, engine::Vector3 feet,
                                       engine::GameObject* parent = nullptr, int order = 10);

// A 2D box the pointer finds, of `size` around the object's position.
engine::BoxCollider2D* TapBox(engine::GameObject& object, engine::Vector2 size);

// A text in the world, `height` units a line.
engine::TextMesh* WorldText(engine::GameObject& object, std::string text, float height,
                            engine::Color32 color, int order = 0);

// The inactive overlay "Foto" with the photo's animator, on a canvas of its own.
void MakeFotoOverlay();

// The scene's main camera with the story camera controller.
engine::GameObject* MakeCamera();

// An empty object marking a place the characters walk to.
engine::GameObject* WayPoint(std::string name, engine::Vector2 at);

// The canvas "Canvas" with the in-game button bar at the upper right (the music button
// "ButtonSound" with its icons "SoundOn" and "SoundOff", "ButtonMenu" that opens and closes the
// bar's panel "Menu", and the panel's exit button "ButtonExit" and pause button "ButtonPause";
// the bar's ButtonsIfnGame on the canvas) and the pause dialog "PauseDialog" that shows while
// the game is paused (Escape pauses too; its "ButtonResume" or a tap beside it resumes).
engine::GameObject* MakeInGameBar();
// The bar's canvas with the inactive fade-in cover "AutoFade" over everything.
engine::GameObject* MakeInGameOverlay();

// The canvas "CanvasFade" with the inactive fade-in cover "AutoFade" alone, for scenes without
// the in-game button bar.
void MakeFadeCover();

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
