// Internal: the engine's running routines and the rules for resuming them.
//
// Each frame, after the updates, every running routine whose wait is over is resumed; routines
// waiting for the end of the frame resume after drawing. No routine resumes in the frame in
// which it started waiting, except on an end-of-frame wait. Routines due in one frame resume in
// the order they were started, whatever they wait for.
//
// A routine sits in the list of the kind of wait it yielded: the next frame, a heap of deadlines
// per clock (seconds of game time, seconds of real time), the end of the frame, or the polled
// waits (predicates, custom waits, other routines' handles), which are asked once a frame. A
// timed wait costs nothing per frame until its deadline. A routine ends with its owner: the
// world stops an owner's routines when the owner is deactivated or destroyed, so no frame asks
// after owners.
#pragma once

#include <coroutine>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/current.h"
#include "engine/objects/object.h"
#include "engine/time/routine.h"

namespace engine {

class Clock;
class Component;

struct RoutineState {
  RoutineStatus status = RoutineStatus::Running;

  // The scheduler's bookkeeping, what a resume reads first.
  // Due: taken from a deadline heap by the resumption pass now running.
  enum class List : uint8_t { None, NextFrame, GameTime, RealTime, EndOfFrame, Polled, Due };
  List list = List::None;                            // the list that holds it while it waits
  bool stepping = false;                             // inside a step: do not release the frames now
  std::coroutine_handle<Routine::promise_type> top;  // the coroutine of stack.back()
  uint64_t order = 0;                                // start order
  int64_t wait_frame = 0;                            // frame in which the current wait began

  // The routine, then the nested routines it is running.
  std::vector<Routine, KeptAllocator<Routine>> stack;
  Handle<Component> owner;
  // The scheduler's own reference, dropped once the routine has ended and left its list.
  std::shared_ptr<RoutineState> self;
  // The owner's running routines, linked through the owner.
  Component* linked_owner = nullptr;
  RoutineState* owner_prev = nullptr;
  RoutineState* owner_next = nullptr;
};

class RoutineScheduler {
 public:
  // The running engine's RoutineScheduler.
  static RoutineScheduler& Current() { return engine::Current<RoutineScheduler>::Get(); }
  explicit RoutineScheduler(const Clock& clock) : clock_(clock) {}
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  // Starts `routine` for `owner` (never null) and runs its first step.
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
  // Lets go of the routines that ended.
  void Compact();

  size_t running_count() const { return running_; }

 private:
  struct Entry {
    uint64_t order;
    RoutineState* state;
  };
  struct Deadline {
    int64_t at_us;
    RoutineState* state;
  };
  // Routines in one list, and whether they stand in start order (as they mostly do).
  struct Queue {
    void Push(RoutineState* state) {
      in_order = in_order && (entries.empty() || entries.back().order < state->order);
      entries.push_back({state->order, state});
    }
    void Clear() {
      entries.clear();
      in_order = true;
    }
    // Sorts by start order, unless it stands so already.
    void Order();
    std::vector<Entry> entries;
    bool in_order = true;
  };

  // Runs a running routine to its next wait, or to its end.
  void Step(RoutineState& state);
  void BeginWait(RoutineState& state, const Instruction& instruction);
  // The waits that take more than a list entry: deadlines and polled waits.
  void BeginOtherWait(RoutineState& state, const Instruction& instruction);
  void End(RoutineState& state, RoutineStatus status);
  // Hands a routine that ended and left its list to the next Compact.
  void Retire(RoutineState& state);
  // Resumes one routine taken from its list, unless it ended meanwhile.
  void Resume(RoutineState& state);
  // Moves the entries of `list` whose wait began before `frame` to `out`.
  static void TakeBegunBefore(Queue& list, int64_t frame, Queue& out);
  // Moves the routines of `heap` due at `now_us` to due_.
  void TakeDue(std::vector<Deadline>& heap, int64_t now_us, int64_t frame);
  // Rebuilds the deadline heaps without the routines that ended while waiting.
  void DropEndedDeadlines();

  const Clock& clock_;
  uint64_t next_order_ = 0;
  size_t running_ = 0;
  Queue next_frame_;
  Queue end_of_frame_;
  Queue polled_;
  std::vector<Deadline> game_deadlines_;  // min-heaps on at_us
  std::vector<Deadline> real_deadlines_;
  size_t ended_in_heaps_ = 0;
  // Scratch lists of one resumption pass, kept for their capacity.
  Queue due_;
  Queue asked_;
  std::vector<Deadline> too_early_;
  std::vector<std::shared_ptr<RoutineState>> retired_;
};

}  // namespace engine
