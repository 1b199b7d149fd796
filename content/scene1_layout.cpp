// Sections: the checks, the landing "Scene1", the taxi "Scene1_End".
#include "content/scene1_layout.h"

#include <cstdio>

#include "content/kit/characters.h"
#include "content/kit/overlays.h"
#include "content/kit/world.h"
#include "engine/animation/animator_controllers.h"
#include "engine/audio/audio_source.h"
#include "engine/io/resources.h"
#include "engine/log.h"
#include "scenes/scene01/scene1.h"
#include "scenes/scene01/scene1_end.h"
#include "scenes/scene01/scene1_plane.h"

namespace content {
namespace {

// Builds two story scenes, a landing and a taxi ride, from the kit's helpers for placing, drawing
// and overlays. Each build starts with its check, where an empty string means go ahead and any
// other text is logged as the reason for making nothing. After that come the camera and overlays,
// the backdrops, the vehicles with the family as their children, and the scene's script last. The
// taxi build derives the camera's start, the seats and the look point from one TaxiDrive, so the
// drive that was checked is the drive that gets placed.
constexpr const char* kPlaneAnimator = "Scene1/Plane";
constexpr const char* kCarAnimator = "BlueCar";
constexpr engine::Color kCarBlue = {0.15f, 0.35f, 0.9f, 1};

// Rounds to two decimals for the error text, so a refused 0.198 reads as "0.20", the same as the
// limit. snprintf cuts text that would overflow the buffer and still ends it properly.
std::string Distance(float d) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", d);
  return text;
}

// The family car's engine, heard while it drives.
void EngineSound(engine::GameObject& car) {
  auto* source = car.AddComponent<engine::AudioSource>();
  source->set_clip(engine::Resources::Current().LoadClip(std::string("Sounds/NonLanguage/") +
                                                         Bomsel::Scene1_Plane::kCarLoop));
  // Nothing here starts the sound; playOnAwake leaves that to the source, and loop keeps it going.
  source->loop = true;
  source->playOnAwake = true;
  source->set_volume(0.3f);
}

// The four seated in a row from `x`, their feet at `y`, under `parent`.
void SeatFamily(engine::GameObject& parent, float x, float y, float gap, int order) {
  const kit::FamilyLooks& looks = kit::kStoryLooks;
  // The list's order is the seating order, left to right. `x` is the function's own copy, so
  // moving it by `gap` leaves the caller's value alone.
  for (const kit::MemberLook& look : {looks.papa, looks.mama, looks.boy, looks.girl}) {
    kit::FamilyMember({.look = look, .feet = {x, y, 0}, .order = order, .parent = &parent});
    x += gap;
  }
}

}  // namespace

// ---- The checks

TaxiDrive DefaultTaxiDrive() {
  // With these numbers the view ends at (4 + 1.5, -2.4 + 2.2) = (5.5, -0.2). "car2" is then 4.5
  // across and 2 down from it, about 4.92 away, well over the 0.2 that CheckTaxiDrive asks for.
  return {.taxi_start = {-8, -2.4f},
          .way_point = {4, -2.4f},
          .look_offset = {1.5f, 2.2f},
          .car2 = {10, -2.2f}};
}

std::string CheckTaxiDrive(const TaxiDrive& drive) {
  // The view follows a point carried by the taxi, so its place on arrival is the way point plus
  // the same offset.
  const engine::Vector2 view = drive.way_point + drive.look_offset;
  const float travel = (drive.car2 - view).magnitude();
  // The limit itself is refused, as is a distance that is not a number, because both fail this
  // comparison.
  if (travel > kLeastCameraTravel)
    return {};
  return "\"car2\" stands " + Distance(travel) +
         " from where the view is when the taxi arrives (more than " +
         Distance(kLeastCameraTravel) + " needed), so the camera would never move to it";
}

// Looks through the controller's clips for an event with the touch-down's function name and stops
// at the first match. A controller without clips or events ends at the last message.
std::string CheckPlaneTouchDown(std::string_view name) {
  const auto controller = engine::AnimatorControllers::Current().Get(name);
  if (!controller)
    return "the plane's animator controller " + std::string(name) + " is missing";
  for (const engine::AnimationClip& clip : controller->clips) {
    for (const engine::AnimationEvent& event : clip.events) {
      if (event.function == Bomsel::Scene1_Plane::kTouchDownEvent)
        return {};
    }
  }
  return "the plane's animation " + std::string(name) + " has no touch-down event " +
         Bomsel::Scene1_Plane::kTouchDownEvent;
}

// ---- The landing

void BuildScene1(engine::Scene&) {
  // Runs before anything is made, so a refused landing leaves no half-built objects behind.
  if (const std::string broken = CheckPlaneTouchDown(kPlaneAnimator); !broken.empty()) {
    engine::Log::Error("Scene1: not built, " + broken);
    return;
  }
  kit::MakeCamera({.story_controller = true});
  // The bar is made first because the fade cover needs it as its canvas.
  kit::MakeFadeCover({.canvas = kit::MakeInGameBar()});
  kit::MakePhotoOverlay();
  // Centred on their positions, the sky reaches down to 1.5 - 3.5 = -2 and the airfield up to -3.5
  // + 1.5 = -2, so they meet without a gap. The runway's order of -19 puts it in front of both.
  kit::Sprite(
      *kit::Place("sky", {0, 1.5f, 5}),
      {.color = {0.6f, 0.82f, 0.95f, 1}, .size = {17.8f, 7}, .order = -20, .layer = "Background"});
  kit::Sprite(
      *kit::Place("airfield", {0, -3.5f, 5}),
      {.color = {0.45f, 0.65f, 0.35f, 1}, .size = {17.8f, 3}, .order = -20, .layer = "Background"});
  kit::Sprite(*kit::Place("runway", {0, -3.1f, 5}), {.color = {0.35f, 0.35f, 0.38f, 1},
                                                     .size = {17.8f, 1.2f},
                                                     .order = -19,
                                                     .layer = "Background"});

  engine::GameObject* plane = kit::Place("plane", {-1, 0.3f, 0});
  kit::Sprite(*plane, {.color = {0.93f, 0.93f, 0.96f, 1}, .size = {9, 2.4f}});
  kit::Sprite(*kit::Place("tail", {-5, 1.6f, 0}, plane),
              {.color = {0.85f, 0.2f, 0.2f, 1}, .size = {1.2f, 2}, .order = 1});
  // The wing's order of 3 is above the family's 2, so it passes in front of them, while the tail's
  // 1 stays behind.
  kit::Sprite(*kit::Place("wing", {-0.5f, -0.2f, 0}, plane),
              {.color = {0.8f, 0.8f, 0.85f, 1}, .size = {3, 0.5f}, .order = 3});
  // The same constant was given to the check, so the controller that was searched is the one the
  // plane plays.
  kit::AnimatorOf(*plane, kPlaneAnimator);
  plane->AddComponent<Bomsel::Scene1_Plane>();
  // The seats are at x = -3.2, -1.9, -0.6 and 0.7, within the fuselage, which spans -5.5 to 3.5.
  // As children of the plane the four move with it.
  SeatFamily(*plane, -3.2f, -0.6f, 1.3f, 2);

  engine::GameObject* car = kit::Place("blue car", {6, -2.8f, 0});
  kit::Sprite(*car, {.color = kCarBlue, .size = {2.6f, 1.1f}, .order = 5});
  EngineSound(*car);

  kit::Point("Scene1", {0, 0, 0})->AddComponent<Bomsel::Scene1>();
}

// ---- The taxi

void BuildScene1End(engine::Scene& scene) {
  BuildScene1End(scene, DefaultTaxiDrive());
}

void BuildScene1End(engine::Scene&, const TaxiDrive& drive) {
  // A caller's own drive passes through the same check as the default one.
  if (const std::string broken = CheckTaxiDrive(drive); !broken.empty()) {
    engine::Log::Error("Scene1_End: not built, " + broken);
    return;
  }
  // By default this is (-6.5, -0.2). The camera and "LookAtPoint" both start from it, so following
  // the point begins without a jump.
  const engine::Vector2 look = drive.taxi_start + drive.look_offset;
  engine::GameObject* camera = kit::MakeCamera({.story_controller = true});
  camera->transform().set_position({look.x, look.y, -10});
  kit::MakeFadeCover({.canvas = kit::MakeInGameBar()});
  kit::MakePhotoOverlay();
  // Sky and street are 60 wide, far more than the landing's 17.8, because the view travels along
  // them.
  kit::Sprite(
      *kit::Place("sky", {0, 2, 5}),
      {.color = {0.6f, 0.82f, 0.95f, 1}, .size = {60, 8}, .order = -20, .layer = "Background"});
  kit::Sprite(
      *kit::Place("street", {0, -3.6f, 5}),
      {.color = {0.4f, 0.4f, 0.42f, 1}, .size = {60, 3.6f}, .order = -19, .layer = "Background"});
  for (int i = 0; i < 8; ++i) {
    // The houses stand from x = -14 to 17.5. At 3.6 wide and 4.5 apart they leave gaps of 0.9.
    const float x = -14 + 4.5f * static_cast<float>(i);
    kit::Sprite(*kit::Place("house" + std::to_string(i + 1), {x, 0.6f, 5}),
                {.color = {0.85f - 0.05f * static_cast<float>(i % 3), 0.7f, 0.55f, 1},
                 .size = {3.6f, 4.2f},
                 .order = -18,
                 .layer = "Background"});
  }

  // The root has no picture of its own. The body, the family and the look point hang from it, so
  // moving this one transform moves them together, while the body's animator sits on the child.
  engine::GameObject* taxi = kit::Place("taxi", {drive.taxi_start.x, drive.taxi_start.y, 0});
  engine::GameObject* body =
      kit::Point("blue car", {drive.taxi_start.x, drive.taxi_start.y, 0}, taxi);
  kit::Sprite(*body, {.color = kCarBlue, .size = {3.2f, 1.3f}, .order = 5});
  kit::AnimatorOf(*body, kCarAnimator);
  EngineSound(*body);
  // Positions are given in the scene's coordinates even under a parent, so the taxi's start is
  // added in. The seats run from -9.1 to -6.85, inside the body's -9.6 to -6.4, and order 4 puts
  // the family behind the body's 5.
  SeatFamily(*taxi, drive.taxi_start.x - 1.1f, drive.taxi_start.y - 0.2f, 0.75f, 4);
  kit::Point("LookAtPoint", {look.x, look.y, 0}, taxi);
  // Not a child of the taxi: the goal has to stay put while the taxi drives to it.
  kit::Point("WayPointTaxi1", {drive.way_point.x, drive.way_point.y, 0});

  engine::GameObject* car2 = kit::Place("car2", {drive.car2.x, drive.car2.y, 0});
  kit::Sprite(*car2, {.color = {0.9f, 0.75f, 0.2f, 1}, .size = {3, 1.3f}, .order = 5});

  auto* end = camera->AddComponent<Bomsel::Scene1_End>();
  // The script gets the root's transform, not the body's, since the passengers and the look point
  // follow the root.
  end->car = &taxi->transform();
}

}  // namespace content
