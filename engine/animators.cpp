#include "engine/animators.h"

#include "engine/animator.h"
#include "engine/time.h"

namespace engine {

void Animators::Add(Animator* animator) {
  animators_.emplace_back(animator);
}

void Animators::Step() {
  std::erase_if(animators_, [](const Handle<Animator>& a) { return !a; });
  // Animators made by an event of this phase step from the next frame.
  const size_t count = animators_.size();
  for (size_t i = 0; i < count; ++i) {
    Animator* animator = animators_[i].get();
    if (animator && animator->isActiveAndEnabled()) {
      animator->Step(clock_.frame_count(), clock_.delta_us(), clock_.unscaled_delta_us());
    }
  }
}

}  // namespace engine
