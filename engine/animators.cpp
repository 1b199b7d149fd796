#include "engine/animation/animators.h"

#include <cstddef>
#include <cstdint>

#include "engine/animation/animator.h"
#include "engine/time/time.h"

namespace engine {

void Animators::Add(Animator* animator) {
  animators_.emplace_back(animator);
}

void Animators::Step() {
  // The clock stands still through the phase.
  const int64_t frame = clock_.frame_count();
  const int64_t game_delta_us = clock_.delta_us();
  const int64_t real_delta_us = clock_.unscaled_delta_us();
  // Animators made by an event of this phase step from the next frame. Gone ones are dropped
  // as the list is walked (an animator gone before its turn is skipped, wherever it is dropped),
  // and those that joined during the phase stay behind the rest.
  const size_t count = animators_.size();
  size_t kept = 0;
  for (size_t i = 0; i < count; ++i) {
    Animator* animator = animators_[i].get();
    if (!animator)
      continue;
    if (kept != i)
      animators_[kept] = animators_[i];
    ++kept;
    if (animator->isActiveAndEnabled())
      animator->Step(frame, game_delta_us, real_delta_us);
  }
  animators_.erase(animators_.begin() + static_cast<std::ptrdiff_t>(kept),
                   animators_.begin() + static_cast<std::ptrdiff_t>(count));
}

}  // namespace engine
