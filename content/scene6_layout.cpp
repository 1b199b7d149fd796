/*
 * Builds the two walking scenes out of one set of helpers. Each builder first checks the animators
 * and clips it needs and leaves the scene empty when a check fails, then makes the camera, the
 * backdrop and the family. The way points are placed from where the family members stand, so the
 * family has to be made before them. The scene's controller comes last, when all it works with is
 * in place.
 */
#include "content/scene6_layout.h"

#include <string>
#include <string_view>
#include <utility>

#include "content/kit/characters.h"
#include "content/kit/checks.h"
#include "content/kit/overlays.h"
#include "content/kit/world.h"
#include "scenes/scene06/scene6.h"
#include "scenes/scene09/scene9.h"
#include "story/ingame/base_view.h"

namespace content {
namespace {

// The animators and clips both walks need.
bool CheckData(std::string_view scene, std::string line) {
  // A failed animator check ends the test, so the clips are then not looked at. `line` is the one
  // clip that differs between the scenes.
  return kit::CheckControllers(scene, {"Character", "Foto", "InGameMenu"}) &&
         kit::CheckClips(scene, {std::move(line), "фейерверки"});
}

// The camera, widening its view on screens narrower than 3:2.
void MakeCamera() {
  kit::MakeCamera({.story_controller = true})->AddComponent<Bomsel::BaseView>();
}

// Wall and floor of a place, and a landmark the family walks towards.
void MakeBackdrop(engine::Color wall, engine::Color floor, const char* landmark,
                  engine::Vector2 landmark_at, engine::Vector2 landmark_size,
                  engine::Color landmark_color) {
  // Taken around their centres, the wall (height 9 at y 0.5) spans -4 to 5 and the floor (height 1
  // at y -4.5) spans -5 to -4. They meet at y -4, the height the family stands at, so a change to
  // one needs the others changed too.
  kit::Sprite(*kit::Place("wall", {0, 0.5f, 8}),
              {.color = wall, .size = {17.8f, 9}, .order = -10, .layer = "Background"});
  kit::Sprite(*kit::Place("floor", {0, -4.5f, 8}),
              {.color = floor, .size = {17.8f, 1}, .order = -9, .layer = "Background"});
  // The position is the landmark's middle, so it has to lie half its height above -4 to stand on
  // the floor: the door, 4 high at y -2, ends at -4, and so does the gate, 3.4 high at -2.3.
  kit::Sprite(*kit::Place(landmark, {landmark_at.x, landmark_at.y, 7}),
              {.color = landmark_color, .size = landmark_size, .order = -8, .layer = "Background"});
}

// The family at the left of the screen, as it comes in; dressed for the walk after the dressing
// room.
Bomsel::Family MakeFamily(bool dressed) {
  return kit::MakeFamily({.looks = kit::kWalkLooks,
                          .papa = {-7.8f, -4, 0},
                          .mama = {-6.7f, -4, 0},
                          .girl = {-5.6f, -4, 0},
                          .boy = {-4.5f, -4, 0},
                          .order = 10,
                          .tap_boxes = true,
                          .dressed = dressed});
}

}  // namespace

void BuildScene6(engine::Scene&) {
  if (!CheckData("Scene6", "kd-35"))
    return;
  MakeCamera();
  MakeBackdrop({0.85f, 0.8f, 0.7f, 1}, {0.6f, 0.45f, 0.3f, 1}, "DressingRoomDoor", {6.5f, -2},
               {2.4f, 4}, {0.55f, 0.35f, 0.6f, 1});
  const Bomsel::Family family = MakeFamily(false);
  // The distances grow by 1.2 from one member to the next, so the gaps between the four targets
  // differ from the gaps of 1.1 they start with.
  kit::PointBeside(*family.papa, "Way_PApa", 1.2f);
  kit::PointBeside(*family.mama, "Way_Mama", 2.4f);
  kit::PointBeside(*family.tamsi, "Way_Tamsi", 3.6f);
  kit::PointBeside(*family.ferlo, "Way_Ferlo", 4.8f);
  kit::MakePhotoOverlay();
  // The bar is made first because the fade cover needs it as its canvas.
  kit::MakeFadeCover({.canvas = kit::MakeInGameBar()});
  kit::Point("Scene6", {0, 0, 0})->AddComponent<Bomsel::Scene6>();
}

void BuildScene9(engine::Scene&) {
  // The outfits' items carry their glow's animator.
  if (!CheckData("Scene9", "kd-65") || !kit::CheckControllers("Scene9", {"EntityBloom"}))
    return;
  MakeCamera();
  MakeBackdrop({0.75f, 0.9f, 0.95f, 1}, {0.85f, 0.85f, 0.8f, 1}, "PoolGate", {7.5f, -2.3f},
               {1.6f, 3.4f}, {0.3f, 0.6f, 0.9f, 1});
  const Bomsel::Family family = MakeFamily(true);
  kit::PointBeside(*family.tamsi, "TamsiWalkPoint", 1.5f);
  kit::MakePhotoOverlay();
  kit::MakeFadeCover({.canvas = kit::MakeInGameBar()});
  kit::Point("Scene9", {0, 0, 0})->AddComponent<Bomsel::Scene9>();
}

}  // namespace content
