// The first level's story scenes: the landing "Scene1" (build position 6) and the taxi
// "Scene1_End" (7).
//
// "Scene1": the plane stands over the runway with the family seated inside; its landing
// animation ("Scene1/Plane") opens the gear at 1.5 s, sends the blue car off at 3 s and touches
// down at 5 s. "Scene1_End": the taxi (the root "taxi" with its body "blue car" and the family
// seated in it) drives from the left to "WayPointTaxi1" while the view, which carries the
// scene's controller, follows "LookAtPoint" above the taxi; then the camera moves on to the
// family's car "car2" parked ahead, and the photo is taken.
//
// Each layout checks what its script relies on before it builds anything; a broken
// precondition is one error line naming the scene, and the scene stays empty.
#pragma once

#include <string>
#include <string_view>

#include "engine/math/math.h"
#include "engine/objects/scene.h"

namespace content {

// The taxi's drive in "Scene1_End", in world units.
struct TaxiDrive {
  engine::Vector2 taxi_start;
  engine::Vector2 way_point;
  // Where "LookAtPoint" sits on the taxi, from the taxi's position.
  engine::Vector2 look_offset;
  engine::Vector2 car2;
};
TaxiDrive DefaultTaxiDrive();

// The camera reports a move only while it is 0.1 or more from its target, measured after its
// first easing step, so "car2" stands further than this from where the view is when the taxi
// arrives.
inline constexpr float kLeastCameraTravel = 0.2f;

// What keeps the drive's photo from coming; empty when nothing.
std::string CheckTaxiDrive(const TaxiDrive& drive);
// What keeps the landing from ending: the controller must exist and one of its clips call the
// plane's touch-down. Empty when nothing.
std::string CheckPlaneTouchDown(std::string_view controller);

void BuildScene1(engine::Scene& scene);
void BuildScene1End(engine::Scene& scene);
// The taxi scene with another drive (tests build broken ones).
void BuildScene1End(engine::Scene& scene, const TaxiDrive& drive);

}  // namespace content
