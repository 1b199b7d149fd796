// How the drive moves things along the road: a straight step of constant speed towards a point,
// at most speed times the frame's game time, and arrival within 0.01 units.
//
//   while (!Arrived(car, target)) { StepTowards(car, target, 2); co_yield nullptr; }
//   co_yield DriveTo(car, point, 2);   // the same loop as a routine of its own
#pragma once

#include "engine/math/math.h"
#include "engine/objects/object.h"
#include "engine/objects/transform.h"
#include "engine/time/routine.h"
#include "engine/time/time.h"

namespace Bomsel {

inline constexpr float kArrivalDistance = 0.01f;

inline float Distance(engine::Vector3 a, engine::Vector3 b) {
  return (a - b).magnitude();
}

inline bool Arrived(const engine::Transform& moving, engine::Vector3 target) {
  return Distance(moving.position(), target) <= kArrivalDistance;
}

inline void StepTowards(engine::Transform& moving, engine::Vector3 target, float speed) {
  moving.set_position(engine::MoveTowards(moving.position(), target,
                                          speed * static_cast<float>(engine::Time::deltaTime())));
}

// Steps `moving` towards where `target` is, once a frame, until it has arrived; ends at once when
// either is gone.
engine::Routine DriveTo(engine::Handle<engine::Transform> moving,
                        engine::Handle<engine::Transform> target, float speed);

}  // namespace Bomsel
