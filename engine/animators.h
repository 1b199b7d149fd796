// Internal: the frame's animation phase (engine/engine.h). Every animator joins when it wakes;
// each phase steps those that are enabled on active objects, in the order they joined (their
// creation order, as a rule), by the frame's game and real time.
#pragma once

#include <cstddef>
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
  const Clock& clock_;
  std::vector<Handle<Animator>> animators_;  // gone ones are dropped by the next phase
};

}  // namespace engine
