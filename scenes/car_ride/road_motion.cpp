/*
 * Moves an object step by step, rereading the target's position so that a moving target is
 * followed; both handles are retested after each frame.
 */
#include "scenes/car_ride/road_motion.h"

namespace Bomsel {

engine::Routine DriveTo(engine::Handle<engine::Transform> moving,
                        engine::Handle<engine::Transform> target, float speed) {
  while (moving && target && !Arrived(*moving, target->position())) {
    StepTowards(*moving, target->position(), speed);
    co_yield nullptr;
  }
}

}  // namespace Bomsel
