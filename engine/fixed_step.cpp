/*
 * Splits uneven frame times into equal steps, carrying the remainder over, and counts them so that
 * a waiting routine can tell when one has run.
 */
#include "engine/time/fixed_step.h"

#include <string>

#include "engine/log.h"
#include "engine/objects/world.h"
#include "engine/physics/physics_world.h"

namespace engine {

void FixedSteps::Advance(int64_t game_delta_us, World& world, PhysicsWorld& physics) {
  accumulated_us_ += game_delta_us;
  // The limit is 200 s of game time: a frame of 250 s drops 50 s and still runs 10000 steps.
  if (accumulated_us_ / kStepMicroseconds > kMaxStepsPerFrame) {
    const int64_t dropped_us = accumulated_us_ - kMaxStepsPerFrame * kStepMicroseconds;
    Log::Error("Fixed steps: a frame held more than " + std::to_string(kMaxStepsPerFrame) +
               " steps; " + std::to_string(dropped_us / 1000000) + " s of game time are dropped");
    accumulated_us_ -= dropped_us;
  }
  while (accumulated_us_ >= kStepMicroseconds) {
    accumulated_us_ -= kStepMicroseconds;
    // Raised before the walk, so a wait made inside FixedUpdate does not end on the step that made
    // it.
    ++count_;
    world.RunFixedUpdates();
    physics.StepBodies(static_cast<float>(kStepMicroseconds) / 1e6f);
    physics.StepTriggers();
  }
}

WaitForFixedUpdate::WaitForFixedUpdate() {
  Reset();
}

bool WaitForFixedUpdate::keepWaiting() {
  const int64_t now = FixedSteps::Current().count();
  if (now == seen_)
    return true;
  seen_ = now;
  return false;
}

void WaitForFixedUpdate::Reset() {
  seen_ = FixedSteps::Current().count();
}

}  // namespace engine
