// Internal: the frame's animation phase (engine/engine.h). Every animator joins when it wakes;
// each phase steps those that are enabled on active objects, in the order they joined (their
// creation order, as a rule), by the frame's game and real time.
//
// Which animators step is a kept answer: the list of those enabled on active objects, worked out
// again after a switch, an enabling, a destroy asked or a component gone (SwitchChanges,
// HierarchyChanges and ComponentChanges, engine/objects/change_counts.h) or an animator joining.
// An event of a step that changes one of them mid-phase makes the rest of the phase ask each
// animator as it comes, as a phase without the list would.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/current.h"
#include "engine/objects/object.h"

namespace engine {

class Animator;
class Clock;

class Animators {
 public:
  explicit Animators(const Clock& clock) : clock_(clock) {}
  // The running engine's Animators.
  static Animators& Current() { return engine::Current<Animators>::Get(); }

  void Add(Animator* animator);
  // The animation phase of this frame.
  void Step();
  size_t size() const { return animators_.size(); }

 private:
  struct Stepping {
    Animator* animator;
    size_t index;  // in animators_
  };
  // Drops the gone animators and lists those that step.
  void Renew();
  // Steps animators_[from, to) that are there and enabled on active objects, each asked as it
  // comes.
  void StepAsked(size_t from, size_t to, int64_t frame, int64_t game_delta_us,
                 int64_t real_delta_us);

  const Clock& clock_;
  std::vector<Handle<Animator>> animators_;  // gone ones are dropped by the next renewal
  std::vector<Stepping> stepping_;           // in animators_' order
  uint64_t stepping_at_ = 0;                 // SwitchesSeen() when stepping_ was listed
  bool stepping_kept_ = false;               // false: an animator joined since
};

}  // namespace engine
