// The tween phase: each playing tween's time moves on (step), and its target is written for the
// progress that time gives (update). Contents: the start of each kind (taking the start value),
// the write of each kind for a progress, the time to loop and progress rule, and the phase.
#include <algorithm>
#include <cmath>

#include "engine/animation/tween_store.h"
#include "engine/objects/transform.h"
#include "engine/time/time.h"

namespace engine {
namespace {

// --- Start: the value the target has when the tween begins, and a speed's duration.

float Wrap180(float degrees) {
  degrees = std::fmod(degrees, 360.0f);
  if (degrees > 180)
    degrees -= 360;
  else if (degrees <= -180)
    degrees += 360;
  return degrees;
}

Vector3 Masked(Vector3 current, Vector3 value, uint8_t axes) {
  if (axes & kAxisX)
    current.x = value.x;
  if (axes & kAxisY)
    current.y = value.y;
  if (axes & kAxisZ)
    current.z = value.z;
  return current;
}

Vector3 Read(const Transform& target, TransformProperty property) {
  switch (property) {
    case TransformProperty::Position:
      return target.position();
    case TransformProperty::LocalPosition:
      return target.localPosition;
    case TransformProperty::LocalScale:
      return target.localScale;
    case TransformProperty::LocalRotation:
      break;
  }
  return target.localEulerAngles;
}

void SetDurationFromSpeed(TweenTiming& timing, float distance) {
  if (timing.speed > 0)
    timing.duration_us = ToMicroseconds(distance / timing.speed);
}

bool Begin(TransformTween& tween) {
  const Transform* target = tween.target.get();
  if (!target)
    return false;
  tween.from = Read(*target, tween.property);
  if (tween.property == TransformProperty::LocalRotation) {
    tween.to = {tween.from.x + Wrap180(tween.to.x - tween.from.x),
                tween.from.y + Wrap180(tween.to.y - tween.from.y),
                tween.from.z + Wrap180(tween.to.z - tween.from.z)};
  }
  SetDurationFromSpeed(tween.timing, Masked({}, tween.to - tween.from, tween.axes).magnitude());
  return true;
}

bool Begin(JumpTween& tween) {
  const Transform* target = tween.target.get();
  if (!target)
    return false;
  tween.from = target->position();
  SetDurationFromSpeed(tween.timing, (tween.to - tween.from).magnitude());
  return true;
}

bool Begin(FadeTween& tween) {
  const Component* target = tween.target.get();
  if (!target)
    return false;
  tween.from = tween.access.get(target);
  SetDurationFromSpeed(tween.timing, std::abs(tween.to - tween.from));
  return true;
}

// --- Update: the target's value at a progress (0 the start value, 1 the end value).

[[gnu::always_inline]] inline bool Write(TransformTween& tween, float progress) {
  Transform* target = tween.target.get();
  if (!target)
    return false;
  const Vector3 value = tween.from + (tween.to - tween.from) * progress;
  switch (tween.property) {
    case TransformProperty::Position:
      target->set_position(tween.axes == kAllAxes ? value
                                                  : Masked(target->position(), value, tween.axes));
      break;
    case TransformProperty::LocalPosition:
      target->localPosition = Masked(target->localPosition, value, tween.axes);
      break;
    case TransformProperty::LocalScale:
      target->localScale = Masked(target->localScale, value, tween.axes);
      break;
    case TransformProperty::LocalRotation:
      target->localEulerAngles = Masked(target->localEulerAngles, value, tween.axes);
      break;
  }
  return true;
}

// The way runs straight from start to end; over it each jump's height is the parabola
// 4 s (1 - s) of its own share s of the way, so it peaks at `power` mid-jump and lands at 0.
[[gnu::always_inline]] inline bool Write(JumpTween& tween, float progress) {
  Transform* target = tween.target.get();
  if (!target)
    return false;
  Vector3 value = tween.from + (tween.to - tween.from) * progress;
  const float way = progress * static_cast<float>(tween.jumps);
  const float share = way - std::floor(way);
  value.y += tween.power * 4 * share * (1 - share);
  if (tween.snapping == Snapping::On)
    value = {std::round(value.x), std::round(value.y), std::round(value.z)};
  target->set_position(value);
  return true;
}

[[gnu::always_inline]] inline bool Write(FadeTween& tween, float progress) {
  Component* target = tween.target.get();
  if (!target)
    return false;
  tween.access.set(target, tween.from + (tween.to - tween.from) * progress);
  return true;
}

}  // namespace

template <class T>
TweenStore::Result TweenStore::Goto(T& tween, int64_t position_us) {
  TweenTiming& timing = tween.timing;
  const int64_t local = position_us - timing.delay_us;
  if (local < 0)
    return Result::NotReached;
  if (!timing.started) {
    if (!Begin(tween))
      return Result::TargetGone;
    timing.started = true;
  }
  const LoopPlace place = Place(timing, local);
  if (!Write(tween, Progress(timing, place.fraction)))
    return Result::TargetGone;
  return place.complete ? Result::Completed : Result::Updated;
}

template <class F, class R>
R TweenStore::WithTweener(uint32_t slot, R otherwise, F&& f) {
  const Slot& s = slots_[slot];
  switch (s.kind) {
    case TweenKind::Transform:
      return f(transforms_[s.index]);
    case TweenKind::Jump:
      return f(jumps_[s.index]);
    case TweenKind::Fade:
      return f(fades_[s.index]);
    case TweenKind::Sequence:
      break;  // sequences do not nest
  }
  return otherwise;
}

TweenStore::Result TweenStore::GotoChild(uint32_t slot, int64_t position_us) {
  return WithTweener(slot, Result::NotReached,
                     [&](auto& tween) { return Goto(tween, position_us); });
}

bool TweenStore::WriteChild(uint32_t slot, float progress) {
  return WithTweener(slot, true, [&](auto& tween) { return Write(tween, progress); });
}

// --- The phase.

bool TweenStore::Advance(TweenTiming& timing) {
  if (timing.created_frame == frame_)
    return false;  // its time starts in the frame that made it
  const int64_t delta = timing.clock == TweenClock::Real ? real_delta_us_ : game_delta_us_;
  if (delta == 0)
    return false;
  timing.position_us += delta;
  return true;
}

template <class T>
void TweenStore::StepTweeners(std::vector<T>& tweens) {
  for (T& tween : tweens) {
    TweenTiming& timing = tween.timing;
    if (timing.in_sequence || !timing.alive())
      continue;
    if (timing.state == TweenState::Paused) {
      if (!tween.target) {  // a paused tween whose target is gone is dropped as well
        timing.state = TweenState::Killed;
        removed_ = true;
      }
      continue;
    }
    if (!Advance(timing))
      continue;
    const Result result = Goto(tween, timing.position_us);
    if (result == Result::TargetGone) {
      timing.state = TweenState::Killed;
      removed_ = true;
      continue;
    }
    Queue(timing, result);
    if (result == Result::Completed) {
      timing.state = TweenState::Done;
      removed_ = true;
    }
  }
}

void TweenStore::Step() {
  frame_ = static_cast<uint32_t>(clock_.frame_count());
  game_delta_us_ = clock_.delta_us();
  real_delta_us_ = clock_.unscaled_delta_us();
  StepTweeners(transforms_);
  StepTweeners(jumps_);
  StepTweeners(fades_);
  for (SequenceTween& sequence : sequences_)
    StepSequence(sequence);
  RunQueuedCalls();
  CompactAll();
}

}  // namespace engine
