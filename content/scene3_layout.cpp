/*
 * Builds the living room in two states, the family arriving and the family leaving, out of one
 * shared room. Each builder first checks the animator controllers and clips it names and places
 * nothing if one is missing. Then come the room, the family, the way points, the controller script
 * and last the fade cover. The two scenes are joined by shared positions: where the walks of the
 * first one end, the figures of the second one start.
 */
#include "content/scene3_layout.h"

#include "content/kit/characters.h"
#include "content/kit/checks.h"
#include "content/kit/overlays.h"
#include "content/kit/world.h"
#include "scenes/scene03/scene3.h"
#include "scenes/scene04/scene4_end.h"

namespace content {
namespace {

// Where the children sit on the sofa, and the parents stand.
constexpr engine::Vector3 kTamsiSeat = {1.0f, -2.0f, 0};
// Both seats lie on the sofa, which is 4.2 wide around x 1.7 and so spans -0.4 to 3.8. Move the
// seats together with "Divan".
constexpr engine::Vector3 kFerloSeat = {2.4f, -2.0f, 0};
// The parents' spots and the children's seats are end points in BuildScene3 and starting places in
// BuildScene4End. Writing other numbers in one of them would make the figures jump between the
// scenes.
constexpr engine::Vector3 kMamaSpot = {-4.6f, -3.2f, 0};
constexpr engine::Vector3 kPapaSpot = {-2.9f, -3.4f, 0};

// Does no checking itself, so callers must finish their checks before calling it; otherwise a
// refused scene would already hold a camera and furniture.
void BuildRoom() {
  kit::MakeCamera({.story_controller = true});
  kit::Sprite(
      *kit::Place("Room", {0, 0, 5}),
      {.color = {0.93f, 0.86f, 0.7f, 1}, .size = {17.8f, 10}, .order = -20, .layer = "Background"});
  kit::Sprite(*kit::Place("Floor", {0, -3.6f, 5}), {.color = {0.65f, 0.45f, 0.3f, 1},
                                                    .size = {17.8f, 2.8f},
                                                    .order = -19,
                                                    .layer = "Background"});
  // The door reaches down to y -2.8, below the floor's upper edge at -2.2, so it needs the higher
  // order to be drawn in front of the floor.
  kit::Sprite(*kit::Place("Door", {-7.6f, -1.0f, 4}), {.color = {0.55f, 0.35f, 0.2f, 1},
                                                       .size = {1.8f, 3.6f},
                                                       .order = -18,
                                                       .layer = "Background"});
  kit::Sprite(*kit::Place("Cat_mama", {-3.5f, 1.8f, 4}),
              {.color = {0.9f, 0.65f, 0.4f, 1}, .size = {1.6f, 1.8f}});
  kit::Sprite(*kit::Place("Divan", {1.7f, -1.6f, 0}),
              {.color = {0.55f, 0.25f, 0.3f, 1}, .size = {4.2f, 1.6f}});
  kit::Sprite(*kit::Place("Kreslo", {-6.6f, -2.3f, 0}),
              {.color = {0.45f, 0.3f, 0.5f, 1}, .size = {1.8f, 1.6f}});
  kit::Sprite(*kit::Place("Stol", {1.6f, -3.3f, 0}),
              {.color = {0.6f, 0.4f, 0.25f, 1}, .size = {3.0f, 0.8f}});
  // The lift's doors in the wall; its animator opens and closes them.
  kit::Sprite(*kit::Place("Wall", {6.6f, 0.2f, 1}),
              {.color = {0.75f, 0.72f, 0.68f, 1}, .size = {3.4f, 5.6f}, .order = -5});
  // One order above "Wall", and inside its outline: the doors span x 5.4 to 7.8, the wall 4.9 to
  // 8.3.
  engine::GameObject* lift = kit::Place("Lift", {6.6f, -0.6f, 0});
  kit::Sprite(*lift, {.color = {0.6f, 0.62f, 0.7f, 1}, .size = {2.4f, 3.6f}, .order = -4});
  kit::AnimatorOf(*lift, "Lift");
}

}  // namespace

void BuildScene3(engine::Scene&) {
  if (!kit::CheckControllers("Scene3", {"Character", "Lift"}) ||
      !kit::CheckClips("Scene3", {"kd-9"})) {
    return;
  }
  BuildRoom();
  // The family starts in a row one unit apart at the left. The backdrop ends at x -8.9, so the
  // parents and the girl begin outside it.
  kit::MakeFamily({.looks = kit::kRoomLooks,
                   .papa = {-11.5f, -3.6f, 0},
                   .mama = {-10.5f, -3.6f, 0},
                   .girl = {-9.5f, -3.6f, 0},
                   .boy = {-8.5f, -3.6f, 0}});
  kit::Point("WayMama", kMamaSpot);
  kit::Point("WayPapa", kPapaSpot);
  // The bracketed numbers are part of the object names. Tamsi's points lead past the left end of
  // the table (x 0.1) and then up to the sofa.
  kit::Point("WayTamsi", {-4.0f, -3.9f});
  kit::Point("WayTamsi (1)", {-1.5f, -4.0f});
  kit::Point("WayTamsi (2)", {-0.3f, -2.7f});
  kit::Point("WayTamsi (3)", {0.4f, -2.1f});
  kit::Point("WayTamsi (4)", kTamsiSeat);
  kit::Point("WayFerlo", {-3.4f, -4.1f});
  kit::Point("WayFerlo (1)", {-0.8f, -4.2f});
  kit::Point("WayFerlo (2)", {0.4f, -2.8f});
  kit::Point("WayFerlo (3)", {1.7f, -2.2f});
  kit::Point("WayFerlo (4)", kFerloSeat);
  kit::Point("Scene3", {0, 0, 0})->AddComponent<Bomsel::Scene3>();
  kit::MakeFadeCover({.canvas = kit::MakeInGameBar()});
}

void BuildScene4End(engine::Scene&) {
  if (!kit::CheckControllers("Scene4_End", {"Character", "Lift", "LivingRoomWalk"}) ||
      !kit::CheckClips("Scene4_End", {"kd-22", "Открывается дверь лифта"})) {
    return;
  }
  BuildRoom();
  kit::MakeFamily({.looks = kit::kRoomLooks,
                   .papa = kPapaSpot,
                   .mama = kMamaSpot,
                   .girl = kTamsiSeat,
                   .boy = kFerloSeat});
  // Two points for each figure: first a place before the lift at x 4.3 to 5.8, then one at the
  // doors' lower edge, between x 6.0 and 7.1 and so within the doorway.
  kit::Point("WayMama", {4.7f, -3.1f});
  kit::Point("WayPapa", {4.3f, -4.0f});
  kit::Point("WayFerlo", {5.2f, -3.9f});
  kit::Point("WayTamsi", {5.8f, -3.5f});
  kit::Point("WayMama1", {6.0f, -2.2f});
  kit::Point("WayPapa1", {7.0f, -2.3f});
  kit::Point("WayTamsi1", {6.4f, -2.4f});
  kit::Point("WayFerlo1", {7.1f, -2.5f});
  engine::GameObject* controller = kit::Place("Scene4_End", {0, 0, 0});
  // The walk's animator starts switched off, so it moves nobody until it is enabled, and the
  // figures keep the places given above.
  kit::AnimatorOf(*controller, "LivingRoomWalk")->set_enabled(false);
  controller->AddComponent<Bomsel::Scene4_End>();
  kit::MakeFadeCover({.canvas = kit::MakeInGameBar()});
}

}  // namespace content
