// Internal: the engine's table of running routines and the rules for resuming them.
//
// Each frame, after the updates, every running routine whose wait is over is resumed; routines
// waiting for the end of the frame resume after drawing. No routine resumes in the frame in
// which it started waiting, except on an end-of-frame wait.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/current.h"
#include "engine/object.h"
#include "engine/routine.h"

namespace engine {

class Clock;
class Component;

struct RoutineState {
  Handle<Component> owner;
  std::vector<Routine> stack;  // the routine, then the nested routines it is running
  RoutineStatus status = RoutineStatus::Running;
  // The current wait, resolved when it was yielded.
  int64_t wait_frame = 0;     // frame in which the wait began
  int64_t wait_until_us = 0;  // for seconds waits: the clock value that ends them
  bool stepping = false;      // inside MoveNext: do not release the frames now
};

class RoutineScheduler {
 public:
  // The running engine's RoutineScheduler.
  static RoutineScheduler& Current() { return engine::Current<RoutineScheduler>::Get(); }
  explicit RoutineScheduler(const Clock& clock) : clock_(clock) {}
  ~RoutineScheduler();

  RoutineHandle Start(Component* owner, Routine routine);
  void Stop(const RoutineHandle& handle);
  // Stops the routine of `owner` that was started with `routine`.
  void Stop(const Component* owner, const Routine& routine);
  // Stops every routine of `owner`, giving them `status`.
  void StopAll(const Component* owner, RoutineStatus status = RoutineStatus::Stopped);

  // Resumes routines whose waits (other than end-of-frame waits) are over.
  void ResumeWaiting();
  // Resumes routines waiting for the end of this frame.
  void ResumeEndOfFrame();
  // Drops finished routines and releases their coroutine frames.
  void Compact();

  size_t running_count() const;

 private:
  void Step(RoutineState& state);
  void BeginWait(RoutineState& state);
  bool WaitIsOver(RoutineState& state);

  const Clock& clock_;
  std::vector<std::shared_ptr<RoutineState>> routines_;
};

}  // namespace engine
