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
  animator->list_index_ = animators_.size();
  animators_.emplace_back(animator);
  stepping_kept_ = false;
}

int64_t Animators::Totals::Of(AnimatorUpdateMode mode) const {
  return mode == AnimatorUpdateMode::UnscaledTime ? real_us : game_us;
}

int64_t Animators::Total(AnimatorUpdateMode mode) const {
  return now_.Of(mode);
}

int64_t Animators::SteppedThrough(AnimatorUpdateMode mode, size_t index) const {
  return (in_phase_ && index >= turn_ ? before_ : now_).Of(mode);
}

void Animators::Renew() {
  // One walk drops the gone animators, moving the others up in their order, and lists those
  // that step: each handle is looked at once.
  stepping_.clear();
  size_t kept = 0;
  for (const Handle<Animator>& handle : animators_) {
    Animator* animator = handle.get();
    if (!animator)
      continue;
    const size_t i = kept++;
    if (&animators_[i] != &handle)
      animators_[i] = handle;
    animator->list_index_ = i;
    if (animator->isActiveAndEnabled())
      stepping_.push_back({animator, i});
    else
      animator->Wake();  // one asleep stops where its last step left it
  }
  animators_.resize(kept);
  stepping_at_ = SwitchesSeen();
  stepping_kept_ = true;
}

void Animators::WakeAll() {
  for (const Handle<Animator>& animator : animators_) {
    if (animator)
      animator->Wake();
  }
}

void Animators::StepAsked(size_t from, size_t to, int64_t frame, int64_t game_delta_us,
                          int64_t real_delta_us) {
  for (size_t i = from; i < to; ++i) {
    Animator* animator = animators_[i].get();
    if (!animator || !animator->isActiveAndEnabled() ||
        animator->SleepsThrough(now_.game_us, now_.real_us))
      continue;
    turn_ = i;
    animator->Step(frame, game_delta_us, real_delta_us);
  }
}

void Animators::StepListed(int64_t frame, int64_t game_delta_us, int64_t real_delta_us) {
  // Animators made by an event of this phase step from the next frame: they join after these.
  const size_t count = animators_.size();
  const uint64_t listed_at = stepping_at_;
  for (const Stepping& stepping : stepping_) {
    Animator& animator = *stepping.animator;
    if (animator.SleepsThrough(now_.game_us, now_.real_us))
      continue;
    turn_ = stepping.index;
    animator.Step(frame, game_delta_us, real_delta_us);
    // Only a step's events change what the list holds (a sleep changes nothing).
    if (SwitchesSeen() != listed_at) [[unlikely]] {
      StepAsked(stepping.index + 1, count, frame, game_delta_us, real_delta_us);
      return;
    }
  }
}

void Animators::Step() {
  // The clock stands still through the phase.
  const int64_t frame = clock_.frame_count();
  const int64_t game_delta_us = clock_.delta_us();
  const int64_t real_delta_us = clock_.unscaled_delta_us();
  if (!stepping_kept_ || stepping_at_ != SwitchesSeen())
    Renew();
  if (game_delta_us < 0 || real_delta_us < 0) [[unlikely]]
    WakeAll();
  before_ = now_;
  now_ = {SaturatedSum(now_.game_us, game_delta_us), SaturatedSum(now_.real_us, real_delta_us)};
  in_phase_ = true;
  turn_ = 0;
  StepListed(frame, game_delta_us, real_delta_us);
  in_phase_ = false;
}

}  // namespace engine
