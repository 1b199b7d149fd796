/*
 * Moves a vector or a single number towards its target step by step, reports each value and runs
 * the completion actions on arrival. Both kinds share the same vector fields; a number uses x and
 * leaves y and z at zero. Conversion to a routine copies the object, so settings must be made
 * before it.
 */
#include "framework/ui/do_smooth_instruction.h"

#include <memory>
#include <utility>

#include "engine/time/time.h"
#include "framework/services/utils.h"

namespace Kelvo {
namespace {

// Taking the pointer by value keeps the state alive between steps.
engine::Routine Run(std::shared_ptr<DoSmoothInstruction> move) {
  while (move->MoveNext())
    co_yield nullptr;
}

}  // namespace

DoSmoothInstruction::DoSmoothInstruction(engine::Vector3 from, engine::Vector3 to, float duration,
                                         engine::Callback<void(engine::Vector3)> onChange)
    : current(to), target(to), changeVector(std::move(onChange)) {
  // Otherwise `current` already equals `target`, and the first MoveNext reports the end value and
  // completes.
  if (duration > 0) {
    current = from;
    multiplier = Utils::CalcMultiplier(from, to, duration);
    likeVector = true;
  }
}

DoSmoothInstruction::DoSmoothInstruction(float from, float to, float duration,
                                         engine::Callback<void(float)> onChange)
    : current{to, 0, 0}, target{to, 0, 0}, changeFloat(std::move(onChange)) {
  if (duration > 0) {
    current = {from, 0, 0};
    multiplier = Utils::CalcMultiplier(from, to, duration);
  }
}

DoSmoothInstruction& DoSmoothInstruction::SetUnscaleTime(bool unscale) {
  unscaledTime = unscale;
  return *this;
}

DoSmoothInstruction& DoSmoothInstruction::OnComplete(engine::Callback<void()> action) {
  complete.push_back(std::move(action));
  return *this;
}

// Meant for before the first step; later it would swap in the present value, not the start.
DoSmoothInstruction& DoSmoothInstruction::From() {
  std::swap(current, target);
  return *this;
}

bool DoSmoothInstruction::MoveNext() {
  if (multiplier != 0) {
    const double frame =
        unscaledTime ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
    // A multiplier of 5 and a frame of 0.02 s give a step of 0.1.
    const auto step = static_cast<float>(frame) * multiplier;
    if (likeVector) {
      current = engine::MoveTowards(current, target, step);
    } else {
      current.x = engine::MoveTowards(current.x, target.x, step);
    }
  }
  if (changeFloat)
    changeFloat(current.x);
  if (changeVector)
    changeVector(current);
  // Tested after the callbacks, so the last value is reported before completion runs.
  if (!engine::Approximately(current, target))
    return true;
  for (const engine::Callback<void()>& action : complete) {
    if (action)
      action();
  }
  return false;
}

DoSmoothInstruction::operator engine::Routine() const {
  return Run(std::make_shared<DoSmoothInstruction>(*this));
}

}  // namespace Kelvo
