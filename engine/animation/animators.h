// Internal: the frame's animation phase (engine/engine.h). Every animator joins when it wakes;
// each phase steps those that are enabled on active objects, in the order they joined (their
// creation order, as a rule), by the frame's game and real time.
//
// Which animators step is a kept answer: the list of those enabled on active objects, worked out
// again after a switch, an enabling, a destroy asked or a component gone (SwitchChanges,
// HierarchyChanges and ComponentChanges, engine/objects/change_counts.h) or an animator joining.
// An event of a step that changes one of them mid-phase makes the rest of the phase ask each
// animator as it comes, as a phase without the list would.
//
// An animator whose coming steps would only move its layers' clocks by its clock's time and set
// a fixed opacity (engine/animation/animator.h) sleeps: its turn then costs a look at when it
// wakes, and its layers' times are worked out from the clock's total when they are read. The
// phase keeps each clock's total through the last phase begun and the one before, and where in
// the list the phase is, so a time read mid-phase is the one the animator has at that point: its
// step of this phase taken when its turn has passed, and not yet when it is still to come.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/current.h"
#include "engine/objects/object.h"

namespace engine {

class Animator;
class Clock;
enum class AnimatorUpdateMode;

class Animators {
 public:
  explicit Animators(const Clock& clock) : clock_(clock) {}
  // The running engine's Animators.
  static Animators& Current() { return engine::Current<Animators>::Get(); }

  void Add(Animator* animator);
  // The animation phase of this frame.
  void Step();
  size_t size() const { return animators_.size(); }

  // The microseconds the `mode` clock has stepped the animators through, over every phase
  // begun.
  int64_t Total(AnimatorUpdateMode mode) const;
  // The same for the animator at `index` in the list: during a phase, the total before it for an
  // animator whose turn is still to come.
  int64_t SteppedThrough(AnimatorUpdateMode mode, size_t index) const;

 private:
  struct Stepping {
    Animator* animator;
    size_t index;  // in animators_
  };
  // Drops the gone animators and lists those that step.
  void Renew();
  // Steps animators_[from, to) that are there and enabled on active objects and awake, each
  // asked as it comes.
  void StepAsked(size_t from, size_t to, int64_t frame, int64_t game_delta_us,
                 int64_t real_delta_us);
  // The phase's walk over the list, once the totals are moved on.
  void StepListed(int64_t frame, int64_t game_delta_us, int64_t real_delta_us);
  // Wakes every animator asleep, as a step back in time is never a steady one.
  void WakeAll();

  struct Totals {
    int64_t game_us = 0;
    int64_t real_us = 0;
    int64_t Of(AnimatorUpdateMode mode) const;
  };

  const Clock& clock_;
  std::vector<Handle<Animator>> animators_;  // gone ones are dropped by the next renewal
  std::vector<Stepping> stepping_;           // in animators_' order
  uint64_t stepping_at_ = 0;                 // SwitchesSeen() when stepping_ was listed
  bool stepping_kept_ = false;               // false: an animator joined since
  Totals now_;                               // through the last phase begun
  Totals before_;                            // through the phase before it
  bool in_phase_ = false;
  // During the phase: the index of the animator stepping (those before it had their turn).
  size_t turn_ = 0;
};

}  // namespace engine
