#include "content/walk_levels_layout.h"

#include <string>
#include <string_view>
#include <utility>

#include "content/car_ride_parts.h"
#include "content/story_scene_parts.h"
#include "scenes/scene06/scene6.h"
#include "scenes/scene09/scene9.h"
#include "story/ingame/base_view.h"

namespace content {
namespace {

using car_ride::Place;
using car_ride::Sprite;

// The animators and clips both walks need.
bool CheckData(std::string_view scene, std::string line) {
  return story::CheckControllers(scene, {"Character", "Foto", "InGameMenu"}) &&
         story::CheckClips(scene, {std::move(line), "фейерверки"});
}

// The camera, widening its view on screens narrower than 3:2.
void MakeCamera() {
  story::MakeCamera()->AddComponent<Bomsel::BaseView>();
}

// Wall and floor of a place, and a landmark the family walks towards.
void MakeBackdrop(engine::Color wall, engine::Color floor, const char* landmark,
                  engine::Vector2 landmark_at, engine::Vector2 landmark_size,
                  engine::Color landmark_color) {
  Sprite(*Place("wall", {0, 0.5f, 8}), wall, {17.8f, 9}, -10, "Background");
  Sprite(*Place("floor", {0, -4.5f, 8}), floor, {17.8f, 1}, -9, "Background");
  Sprite(*Place(landmark, {landmark_at.x, landmark_at.y, 7}), landmark_color, landmark_size, -8,
         "Background");
}

// The family at the left of the screen, as it comes in; dressed for the walk after the dressing
// room.
story::Family MakeFamily(bool dressed) {
  return story::MakeFamily(
      {.papa_x = -7.8f, .mama_x = -6.7f, .girl_x = -5.6f, .boy_x = -4.5f, .dressed = dressed});
}

// A way point at the height the member stands, so the walk there stays on the floor.
void PointFor(const Bomsel::PlayerController* member, std::string name, float x) {
  story::WayPoint(std::move(name), {x, member->transform().position().y});
}

}  // namespace

void BuildScene6(engine::Scene&) {
  if (!CheckData("Scene6", "kd-35"))
    return;
  MakeCamera();
  MakeBackdrop({0.85f, 0.8f, 0.7f, 1}, {0.6f, 0.45f, 0.3f, 1}, "DressingRoomDoor", {6.5f, -2},
               {2.4f, 4}, {0.55f, 0.35f, 0.6f, 1});
  const story::Family family = MakeFamily(false);
  PointFor(family.papa, "Way_PApa", 1.2f);
  PointFor(family.mama, "Way_Mama", 2.4f);
  PointFor(family.girl, "Way_Tamsi", 3.6f);
  PointFor(family.boy, "Way_Ferlo", 4.8f);
  story::MakeFotoOverlay();
  story::MakeInGameOverlay();
  Place("Scene6", {0, 0, 0})->AddComponent<Bomsel::Scene6>();
}

void BuildScene9(engine::Scene&) {
  // The outfits' items carry their glow's animator.
  if (!CheckData("Scene9", "kd-65") || !story::CheckControllers("Scene9", {"EntityBloom"}))
    return;
  MakeCamera();
  MakeBackdrop({0.75f, 0.9f, 0.95f, 1}, {0.85f, 0.85f, 0.8f, 1}, "PoolGate", {7.5f, -2.3f},
               {1.6f, 3.4f}, {0.3f, 0.6f, 0.9f, 1});
  const story::Family family = MakeFamily(true);
  PointFor(family.girl, "TamsiWalkPoint", 1.5f);
  story::MakeFotoOverlay();
  story::MakeInGameOverlay();
  Place("Scene9", {0, 0, 0})->AddComponent<Bomsel::Scene9>();
}

}  // namespace content
