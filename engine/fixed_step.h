// Fixed-rate steps: every live component's FixedUpdate once per 0.02 s of game time, followed by
// the physics step (2D rigid bodies, then trigger contacts).
//
// Each frame adds its game time to what is left over from the last one and runs one FixedUpdate
// walk per whole step in it, so a long frame runs several, a short one may run none, and none
// run while the time scale is 0. A step routine waits for the next step with WaitForFixedUpdate;
// it resumes with the frame's other routines, once however many steps the frame ran.
//
// A frame runs at most kMaxStepsPerFrame steps: the game time beyond them is dropped with an
// error line, so one enormous frame (a clock jump, a script's wait of years) cannot hang the loop.
//
//   co_yield std::make_shared<engine::WaitForFixedUpdate>();
#pragma once

#include <cstdint>

#include "engine/current.h"
#include "engine/time/routine.h"

namespace engine {

class PhysicsWorld;
class World;

class FixedSteps {
 public:
  // The running engine's FixedSteps.
  static FixedSteps& Current() { return engine::Current<FixedSteps>::Get(); }
  static constexpr int64_t kStepMicroseconds = 20000;
  static constexpr int kMaxStepsPerFrame = 10000;

  // Adds a frame's game time and runs the steps it completes: each a FixedUpdate walk, then the
  // trigger contacts.
  void Advance(int64_t game_delta_us, World& world, PhysicsWorld& physics);
  // Steps run since start-up.
  int64_t count() const { return count_; }

 private:
  int64_t accumulated_us_ = 0;
  int64_t count_ = 0;
};

// Waits until a fixed step has run after the one that ended its last wait (or after it was
// made), so one object can be yielded again and again.
class WaitForFixedUpdate : public CustomYieldInstruction {
 public:
  WaitForFixedUpdate();
  bool keepWaiting() override;
  // Counts from now.
  void Reset() override;

 private:
  int64_t seen_ = 0;
};

}  // namespace engine
