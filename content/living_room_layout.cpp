/*
 * Lays out two scenes in one living room: BuildRoom draws the shared set, and each builder adds
 * the family, its named way points, the scene's own component and the in-game overlay. Both run
 * their checks first and return before creating anything if one fails. The seats and spots are
 * shared: the ways in BuildScene3 end on them, and BuildScene4End starts the family there.
 */
#include "content/living_room_layout.h"

#include "content/story_scene_parts.h"
#include "content/story_stage.h"
#include "scenes/scene03/scene3.h"
#include "scenes/scene04/scene4_end.h"

namespace content {
namespace {

using stage::Place;
using stage::Sprite;
using story::WayPoint;

// Where the children sit on the sofa, and the parents stand.
constexpr engine::Vector2 kTamsiSeat = {1.0f, -2.0f};
// Both seats lie within the sofa "Divan", which spans x -0.4 to 3.8 (1.7 plus and minus 2.1); move
// them along with it.
constexpr engine::Vector2 kFerloSeat = {2.4f, -2.0f};
constexpr engine::Vector2 kMamaSpot = {-4.6f, -3.2f};
constexpr engine::Vector2 kPapaSpot = {-2.9f, -3.4f};

void BuildRoom() {
  story::MakeCamera();
  // As wide as the view and 10 high, so it fills the screen. The backdrop is layered by order:
  // room -20, floor -19, door -18.
  Sprite(*Place("Room", {0, 0, 5}), {0.93f, 0.86f, 0.7f, 1}, {17.8f, 10}, -20, "Background");
  Sprite(*Place("Floor", {0, -3.6f, 5}), {0.65f, 0.45f, 0.3f, 1}, {17.8f, 2.8f}, -19, "Background");
  Sprite(*Place("Door", {-7.6f, -1.0f, 4}), {0.55f, 0.35f, 0.2f, 1}, {1.8f, 3.6f}, -18,
         "Background");
  Sprite(*Place("Cat_mama", {-3.5f, 1.8f, 4}), {0.9f, 0.65f, 0.4f, 1}, {1.6f, 1.8f});
  Sprite(*Place("Divan", {1.7f, -1.6f, 0}), {0.55f, 0.25f, 0.3f, 1}, {4.2f, 1.6f});
  Sprite(*Place("Kreslo", {-6.6f, -2.3f, 0}), {0.45f, 0.3f, 0.5f, 1}, {1.8f, 1.6f});
  Sprite(*Place("Stol", {1.6f, -3.3f, 0}), {0.6f, 0.4f, 0.25f, 1}, {3.0f, 0.8f});
  // The lift's doors in the wall; its animator opens and closes them.
  Sprite(*Place("Wall", {6.6f, 0.2f, 1}), {0.75f, 0.72f, 0.68f, 1}, {3.4f, 5.6f}, -5);
  engine::GameObject* lift = Place("Lift", {6.6f, -0.6f, 0});
  Sprite(*lift, {0.6f, 0.62f, 0.7f, 1}, {2.4f, 3.6f}, -4);
  stage::AnimatorOf(*lift, "Lift");
}

}  // namespace

void BuildScene3(engine::Scene&) {
  if (!story::CheckControllers("Scene3", {"Character", "Lift"}) ||
      !story::CheckClips("Scene3", {"kd-9"})) {
    return;
  }
  BuildRoom();
  // Beyond the room's left edge at x -8.9, so the family starts out of view.
  stage::MakeFamily({-11.5f, -3.6f});
  WayPoint("WayMama", kMamaSpot);
  WayPoint("WayPapa", kPapaSpot);
  WayPoint("WayTamsi", {-4.0f, -3.9f});
  WayPoint("WayTamsi (1)", {-1.5f, -4.0f});
  WayPoint("WayTamsi (2)", {-0.3f, -2.7f});
  WayPoint("WayTamsi (3)", {0.4f, -2.1f});
  WayPoint("WayTamsi (4)", kTamsiSeat);
  WayPoint("WayFerlo", {-3.4f, -4.1f});
  WayPoint("WayFerlo (1)", {-0.8f, -4.2f});
  WayPoint("WayFerlo (2)", {0.4f, -2.8f});
  WayPoint("WayFerlo (3)", {1.7f, -2.2f});
  WayPoint("WayFerlo (4)", kFerloSeat);
  // Added once the family and the way points exist, so the component finds them in the scene from
  // the start.
  Place("Scene3", {0, 0, 0})->AddComponent<Bomsel::Scene3>();
  story::MakeInGameOverlay();
}

void BuildScene4End(engine::Scene&) {
  if (!story::CheckControllers("Scene4_End", {"Character", "Lift", "LivingRoomWalk"}) ||
      !story::CheckClips("Scene4_End", {"kd-22", "Открывается дверь лифта"})) {
    return;
  }
  BuildRoom();
  // The position given here does not last: the next four lines move each member to a seat or spot.
  const stage::Family family = stage::MakeFamily({0, 0});
  family.tamsi->transform().set_position({kTamsiSeat.x, kTamsiSeat.y, 0});
  family.ferlo->transform().set_position({kFerloSeat.x, kFerloSeat.y, 0});
  family.mama->transform().set_position({kMamaSpot.x, kMamaSpot.y, 0});
  family.papa->transform().set_position({kPapaSpot.x, kPapaSpot.y, 0});
  WayPoint("WayMama", {4.7f, -3.1f});
  WayPoint("WayPapa", {4.3f, -4.0f});
  WayPoint("WayFerlo", {5.2f, -3.9f});
  WayPoint("WayTamsi", {5.8f, -3.5f});
  // This second set lies within the lift's width, x 5.4 to 7.8 (6.6 plus and minus 1.2); the first
  // set gathers to the left, from 4.3 to 5.8.
  WayPoint("WayMama1", {6.0f, -2.2f});
  WayPoint("WayPapa1", {7.0f, -2.3f});
  WayPoint("WayTamsi1", {6.4f, -2.4f});
  WayPoint("WayFerlo1", {7.1f, -2.5f});
  engine::GameObject* controller = Place("Scene4_End", {0, 0, 0});
  // Disabled at once, so the walk does not drive anything until the animator is enabled.
  stage::AnimatorOf(*controller, "LivingRoomWalk")->set_enabled(false);
  controller->AddComponent<Bomsel::Scene4_End>();
  story::MakeInGameOverlay();
}

}  // namespace content
