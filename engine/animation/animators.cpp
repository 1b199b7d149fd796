#include "engine/animation/animators.h"

#include <cstddef>
#include <cstdint>

#include "engine/animation/animator.h"
#include "engine/objects/change_counts.h"
#include "engine/time/time.h"

namespace engine {
namespace {

// Grows whenever one of the counts that decide isActiveAndEnabled does, each only growing.
uint64_t SwitchesSeen() {
  return SwitchChanges::count() + HierarchyChanges::count() + ComponentChanges::count();
}

}  // namespace

void Animators::Add(Animator* animator) {
  animators_.emplace_back(animator);
  stepping_kept_ = false;
}

void Animators::Renew() {
  std::erase_if(animators_, [](const Handle<Animator>& animator) { return !animator; });
  stepping_.clear();
  for (size_t i = 0; i < animators_.size(); ++i) {
    Animator* animator = animators_[i].get();
    if (animator->isActiveAndEnabled())
      stepping_.push_back({animator, i});
  }
  stepping_at_ = SwitchesSeen();
  stepping_kept_ = true;
}

void Animators::StepAsked(size_t from, size_t to, int64_t frame, int64_t game_delta_us,
                          int64_t real_delta_us) {
  for (size_t i = from; i < to; ++i) {
    Animator* animator = animators_[i].get();
    if (animator && animator->isActiveAndEnabled())
      animator->Step(frame, game_delta_us, real_delta_us);
  }
}

void Animators::Step() {
  // The clock stands still through the phase.
  const int64_t frame = clock_.frame_count();
  const int64_t game_delta_us = clock_.delta_us();
  const int64_t real_delta_us = clock_.unscaled_delta_us();
  if (!stepping_kept_ || stepping_at_ != SwitchesSeen())
    Renew();
  // Animators made by an event of this phase step from the next frame: they join after these.
  const size_t count = animators_.size();
  const uint64_t listed_at = stepping_at_;
  size_t next = 0;  // in animators_, the first not yet passed
  for (const Stepping& stepping : stepping_) {
    if (SwitchesSeen() != listed_at) [[unlikely]] {
      StepAsked(next, count, frame, game_delta_us, real_delta_us);
      return;
    }
    stepping.animator->Step(frame, game_delta_us, real_delta_us);
    next = stepping.index + 1;
  }
  if (SwitchesSeen() != listed_at) [[unlikely]]
    StepAsked(next, count, frame, game_delta_us, real_delta_us);
}

}  // namespace engine
