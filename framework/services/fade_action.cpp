// Utils::FadeAction, the fade step routine of the fade service.
#include <cmath>

#include "engine/objects/game_object.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "framework/services/utils.h"

namespace Kelvo {
namespace {

// A gone group is a fault of the routine's owner; the routine's runner logs it.
engine::CanvasGroup& Require(const engine::Handle<engine::CanvasGroup>& group) {
  if (!group)
    throw engine::NullReferenceException("FadeAction: the canvas group is gone");
  return *group;
}

// Equal steps summed in float miss the target by a rounding error; a remainder within that error
// counts as arrived, so a fade of n frames' duration ends on its n-th frame.
constexpr float kArrivalTolerance = 1e-5f;

float MoveTowards(float current, float target, float max_delta) {
  if (std::abs(target - current) <= max_delta + kArrivalTolerance)
    return target;
  return current + (target > current ? max_delta : -max_delta);
}

}  // namespace

engine::Routine Utils::FadeAction(engine::Handle<engine::CanvasGroup> group, float target,
                                  float duration, engine::Callback<void()> callback,
                                  bool toggle_object) {
  // Written so that a target that is not a number becomes 0.
  target = target > 1 ? 1 : (target > 0 ? target : 0);
  if (target > 0.99f && toggle_object)
    Require(group).gameObject().SetActive(true);
  if (duration <= 0) {
    Require(group).alpha = target;
  } else {
    const float speed = CalcMultiplier(Require(group).alpha, target, duration);
    while (Require(group).alpha != target) {
      const auto step = static_cast<float>(speed * engine::Time::unscaledDeltaTime());
      Require(group).alpha = MoveTowards(group->alpha, target, step);
      co_yield nullptr;
    }
  }
  if (toggle_object && target < 0.01f)
    Require(group).gameObject().SetActive(false);
  if (callback)
    callback();
}

}  // namespace Kelvo
