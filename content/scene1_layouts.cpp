// Sections: the checks, the landing "Scene1", the taxi "Scene1_End".
#include "content/scene1_layouts.h"

#include <cstdio>

#include "content/story_scene_parts.h"
#include "content/story_stage.h"
#include "engine/animator_controllers.h"
#include "engine/audio/audio_source.h"
#include "engine/io/resources.h"
#include "engine/log.h"
#include "scenes/scene01/scene1.h"
#include "scenes/scene01/scene1_end.h"
#include "scenes/scene01/scene1_plane.h"

namespace content {
namespace {

// Sets up the landing and the taxi ride through the story and stage helpers, turning fixed
// measures and a TaxiDrive into placed objects. A check guards each scene: it returns the reason
// the scene could not play to its end, and a reason that is not empty is logged and stops the
// build before the first object. Drawing order is set by explicit numbers, so the people sit
// between the parts of their vehicle. The scripts are attached at the end, when the objects around
// them already exist.
constexpr const char* kPlaneAnimator = "Scene1/Plane";
constexpr const char* kCarAnimator = "BlueCar";
constexpr engine::Color kCarBlue = {0.15f, 0.35f, 0.9f, 1};

// Two decimals are enough for the message, though a value just under the limit, such as 0.196,
// prints as "0.20". The buffer's size is passed on, so a huge distance is cut short, not written
// past the end.
std::string Distance(float d) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", d);
  return text;
}

// The family car's engine, heard while it drives.
void EngineSound(engine::GameObject& car) {
  auto* source = car.AddComponent<engine::AudioSource>();
  // The clip's name comes from the plane's script, so both refer to the same recording.
  source->set_clip(engine::Resources::Current().LoadClip(std::string("Sounds/NonLanguage/") +
                                                         Bomsel::Scene1_Plane::kCarLoop));
  source->loop = true;
  source->playOnAwake = true;
  source->set_volume(0.3f);
}

// The four seated in a row from `x`, their feet at `y`, under `parent`.
void SeatFamily(engine::GameObject& parent, float x, float y, float gap, int order) {
  // Holds pointers to the shared looks, so none is copied here. Changing the order of this array
  // changes who sits where, from left to right.
  const story::FamilyLook* seated[] = {&story::kPapa, &story::kMama, &story::kFerlo,
                                       &story::kTamsi};
  for (const story::FamilyLook* look : seated) {
    story::FamilyMember(*look, {x, y, 0}, &parent, order);
    x += gap;
  }
}

}  // namespace

// ---- The checks

TaxiDrive DefaultTaxiDrive() {
  // The taxi covers 12 units, from x = -8 to 4, at a constant height. Moving the way point or the
  // look offset also moves the view's end, so "car2" may have to move with them to keep its
  // distance.
  return {.taxi_start = {-8, -2.4f},
          .way_point = {4, -2.4f},
          .look_offset = {1.5f, 2.2f},
          .car2 = {10, -2.2f}};
}

std::string CheckTaxiDrive(const TaxiDrive& drive) {
  const engine::Vector2 view = drive.way_point + drive.look_offset;
  // Measured in the plane of the picture; depth plays no part. For the default drive it is the
  // length of (4.5, -2), about 4.92.
  const float travel = (drive.car2 - view).magnitude();
  if (travel > kLeastCameraTravel)
    return {};
  // Both the measured distance and the limit go into the text, so a refused drive can be corrected
  // from the log alone.
  return "\"car2\" stands " + Distance(travel) +
         " from where the view is when the taxi arrives (more than " +
         Distance(kLeastCameraTravel) + " needed), so the camera would never move to it";
}

// The result is a reason, not a flag: empty means the landing can end. The name is turned into a
// std::string for the messages because a string_view cannot be joined with + here.
std::string CheckPlaneTouchDown(std::string_view name) {
  const auto controller = engine::AnimatorControllers::Current().Get(name);
  if (!controller)
    return "the plane's animator controller " + std::string(name) + " is missing";
  for (const engine::AnimationClip& clip : controller->clips) {
    for (const engine::AnimationEvent& event : clip.events) {
      // One matching event in one clip is enough; when in the clip it fires is not looked at.
      if (event.function == Bomsel::Scene1_Plane::kTouchDownEvent)
        return {};
    }
  }
  return "the plane's animation " + std::string(name) + " has no touch-down event " +
         Bomsel::Scene1_Plane::kTouchDownEvent;
}

// ---- The landing

void BuildScene1(engine::Scene&) {
  // The text lives as long as this `if`, long enough to be logged, and returning here keeps the
  // scene empty.
  if (const std::string broken = CheckPlaneTouchDown(kPlaneAnimator); !broken.empty()) {
    engine::Log::Error("Scene1: not built, " + broken);
    return;
  }
  story::MakeCamera();
  story::MakeInGameOverlay();
  story::MakeFotoOverlay();
  // The backdrops are at z = 5, behind the plane and the car at 0. Within their layer the orders
  // decide, so the runway at -19 covers the airfield at -20.
  stage::Sprite(*stage::Place("sky", {0, 1.5f, 5}), {0.6f, 0.82f, 0.95f, 1}, {17.8f, 7}, -20,
                "Background");
  stage::Sprite(*stage::Place("airfield", {0, -3.5f, 5}), {0.45f, 0.65f, 0.35f, 1}, {17.8f, 3}, -20,
                "Background");
  stage::Sprite(*stage::Place("runway", {0, -3.1f, 5}), {0.35f, 0.35f, 0.38f, 1}, {17.8f, 1.2f},
                -19, "Background");

  engine::GameObject* plane = stage::Place("plane", {-1, 0.3f, 0});
  // The plane's picture is the base at order 0. Tail 1, family 2 and wing 3 are stacked on it, and
  // a new part has to fit into that sequence.
  stage::Sprite(*plane, {0.93f, 0.93f, 0.96f, 1}, {9, 2.4f}, 0);
  stage::Sprite(*stage::Place("tail", {-5, 1.6f, 0}, plane), {0.85f, 0.2f, 0.2f, 1}, {1.2f, 2}, 1);
  stage::Sprite(*stage::Place("wing", {-0.5f, -0.2f, 0}, plane), {0.8f, 0.8f, 0.85f, 1}, {3, 0.5f},
                3);
  // Must name the controller that was checked above, or the check would say nothing about this
  // plane.
  stage::AnimatorOf(*plane, kPlaneAnimator);
  plane->AddComponent<Bomsel::Scene1_Plane>();
  // Feet at y = -0.6 lie inside the fuselage, which spans -0.9 to 1.5 around its centre at 0.3.
  SeatFamily(*plane, -3.2f, -0.6f, 1.3f, 2);

  engine::GameObject* car = stage::Place("blue car", {6, -2.8f, 0});
  stage::Sprite(*car, kCarBlue, {2.6f, 1.1f}, 5);
  EngineSound(*car);

  // The script gets an object of its own, made after the plane and the car.
  stage::Place("Scene1", {0, 0, 0})->AddComponent<Bomsel::Scene1>();
}

// ---- The taxi

void BuildScene1End(engine::Scene& scene) {
  // Only picks the default drive; the check and the building are in the other overload.
  BuildScene1End(scene, DefaultTaxiDrive());
}

void BuildScene1End(engine::Scene&, const TaxiDrive& drive) {
  if (const std::string broken = CheckTaxiDrive(drive); !broken.empty()) {
    engine::Log::Error("Scene1_End: not built, " + broken);
    return;
  }
  const engine::Vector2 look = drive.taxi_start + drive.look_offset;
  engine::GameObject* camera = story::MakeCamera();
  // The camera starts on the look point, at (-6.5, -0.2) by default. Its z of -10 keeps it in
  // front of the scene, whose backdrops are at 5.
  camera->transform().set_position({look.x, look.y, -10});
  story::MakeInGameOverlay();
  story::MakeFotoOverlay();
  // The sky's lower edge is at -2 and the street's upper edge at -1.8. The street's higher order
  // hides the overlap.
  stage::Sprite(*stage::Place("sky", {0, 2, 5}), {0.6f, 0.82f, 0.95f, 1}, {60, 8}, -20,
                "Background");
  stage::Sprite(*stage::Place("street", {0, -3.6f, 5}), {0.4f, 0.4f, 0.42f, 1}, {60, 3.6f}, -19,
                "Background");
  for (int i = 0; i < 8; ++i) {
    const float x = -14 + 4.5f * static_cast<float>(i);
    // The names count from 1, "house1" to "house8". The remainder by 3 repeats the reds 0.85, 0.80
    // and 0.75, so neighbours differ.
    stage::Sprite(*stage::Place("house" + std::to_string(i + 1), {x, 0.6f, 5}),
                  {0.85f - 0.05f * static_cast<float>(i % 3), 0.7f, 0.55f, 1}, {3.6f, 4.2f}, -18,
                  "Background");
  }

  engine::GameObject* taxi = stage::Place("taxi", {drive.taxi_start.x, drive.taxi_start.y, 0});
  // The body starts exactly on the root. Picture, animator and sound belong to it, while the root
  // is what gets driven.
  engine::GameObject* body =
      stage::Place("blue car", {drive.taxi_start.x, drive.taxi_start.y, 0}, taxi);
  stage::Sprite(*body, kCarBlue, {3.2f, 1.3f}, 5);
  stage::AnimatorOf(*body, kCarAnimator);
  EngineSound(*body);
  // Four seats 0.75 apart take up 2.25 of the body's 3.2. Order 4 is one below the body, so the
  // car's side covers part of the passengers.
  SeatFamily(*taxi, drive.taxi_start.x - 1.1f, drive.taxi_start.y - 0.2f, 0.75f, 4);
  // Has to be a child of the taxi, or the point would stay at the start and the view with it.
  stage::Place("LookAtPoint", {look.x, look.y, 0}, taxi);
  story::WayPoint("WayPointTaxi1", drive.way_point);

  engine::GameObject* car2 = stage::Place("car2", {drive.car2.x, drive.car2.y, 0});
  stage::Sprite(*car2, {0.9f, 0.75f, 0.2f, 1}, {3, 1.3f}, 5);

  auto* end = camera->AddComponent<Bomsel::Scene1_End>();
  // The address of the taxi's transform is handed over, so the taxi object has to exist for as
  // long as the script uses it.
  end->car = &taxi->transform();
}

}  // namespace content
