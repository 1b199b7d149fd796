// A step routine that moves a value or a point to a target at a constant speed, one step a
// frame, reporting the value after every step.
//
// The speed covers the whole way in the given duration; a duration of 0 or less jumps to the
// target on the first step. A step moves by the frame's game time (or real time, with
// SetUnscaleTime) times the speed, never past the target; once the value is at the target the
// completion actions run and the routine ends. Started routines step a copy of the object, so
// set it up before starting it.
//
//   StartCoroutine(Kelvo::DoSmoothInstruction(0.0f, 1.0f, 0.3f, set_alpha)
//                      .SetUnscaleTime(true)
//                      .OnComplete(engine::Callback<void()>(this, &Panel::Shown)));
#pragma once

#include <vector>

#include "engine/callback.h"
#include "engine/math/math.h"
#include "engine/time/routine.h"

namespace Kelvo {

class DoSmoothInstruction {
 public:
  // Moves a point (all three components).
  DoSmoothInstruction(engine::Vector3 from, engine::Vector3 to, float duration,
                      engine::Callback<void(engine::Vector3)> onChange);
  // Moves a number (the first component of the points).
  DoSmoothInstruction(float from, float to, float duration, engine::Callback<void(float)> onChange);

  DoSmoothInstruction& SetUnscaleTime(bool unscale);
  // Adds an action to run when the target is reached; actions run in the order added.
  DoSmoothInstruction& OnComplete(engine::Callback<void()> action);
  // Runs the other way, from the target to the start, at the same speed.
  DoSmoothInstruction& From();

  // One step; false once the target is reached, true when another step follows next frame.
  bool MoveNext();
  // What a step waits for: always the next frame.
  const engine::Instruction& Current() const { return next_frame_; }
  // A move cannot be restarted; resetting leaves it where it is.
  void Reset() {}

  // The routine that steps a copy of this move once a frame, its first step at once.
  operator engine::Routine() const;

  engine::Vector3 current;
  engine::Vector3 target;
  // Units per second; 0 does not move.
  float multiplier = 0;
  bool likeVector = false;
  bool unscaledTime = false;
  std::vector<engine::Callback<void()>> complete;
  engine::Callback<void(float)> changeFloat;
  engine::Callback<void(engine::Vector3)> changeVector;

 private:
  engine::Instruction next_frame_;
};

}  // namespace Kelvo
