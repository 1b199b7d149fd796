// One animation phase step of an animator (engine/animation/animator.h): the steady step that
// stands for the full one while nothing can happen, the sleep that stands for steady steps, and
// the opacity a step sets.
#include "engine/animation/animator.h"

#include <algorithm>
#include <vector>

#include "engine/animation/animator_parts.h"
#include "engine/animation/animators.h"
#include "engine/objects/change_counts.h"
#include "engine/objects/component_type.h"
#include "engine/objects/game_object.h"
#include "engine/objects/sprite_renderer.h"
#include "engine/time/time.h"

namespace engine {

using animator_parts::CurveOf;
using animator_parts::OpacityOf;
using animator_parts::Scaled;

// A steady step is kept apart from the full one and inline in Step, so that it costs a few
// instructions.
inline bool Animator::StepSteady(int64_t delta_us) {
  if (steady_version_ != values_version_ || delta_us < 0)
    return false;
  // Every layer stays calm, or none moves.
  for (const Layer& layer : layers_) {
    if (layer.time_us + Scaled(delta_us, layer.speed) >= layer.calm_until_us)
      return false;
  }
  for (Layer& layer : layers_)
    layer.time_us += Scaled(delta_us, layer.speed);
  return true;
}

void Animator::SetSteadyOpacity() {
  if (!opacity_fixed_) {
    const int64_t time_us = layers_[static_cast<size_t>(opacity_layer_)].time_us;
    opacity_value_ = OpacityOf(*opacity_clip_, time_us);
    opacity_fixed_ = animator_parts::OpacityHoldsFrom(*opacity_clip_, time_us);
  }
  SetSpritesOpacity(opacity_value_);
}

void Animator::MaySleep() {
  if (speed != 1 || (opacity_clip_ && !opacity_fixed_))
    return;
  // The first step that is not steady is the one that takes a layer's time to its calm_until_us:
  // the one that takes the clock's total to the least room any layer has left.
  int64_t room = animator_parts::kNever;
  for (const Layer& layer : layers_) {
    if (layer.time_us < 0)
      return;
    room = std::min(room, layer.calm_until_us - layer.time_us);
  }
  slept_mode_ = updateMode;
  slept_at_us_ = Animators::Current().Total(slept_mode_);
  wake_at_us_ = SaturatedSum(slept_at_us_, room);
  asleep_ = true;
}

void Animator::Wake() {
  if (!asleep_)
    return;
  const int64_t slept = Slept();
  asleep_ = false;
  for (Layer& layer : layers_)
    layer.time_us += slept;
}

int64_t Animator::Slept() const {
  return asleep_ ? Animators::Current().SteppedThrough(slept_mode_, list_index_) - slept_at_us_ : 0;
}

void Animator::Step(int64_t frame, int64_t game_delta_us, int64_t real_delta_us) {
  if (!controller_)
    return;
  Wake();  // asleep only when stepped from outside the phase
  const int64_t delta =
      Scaled(updateMode == AnimatorUpdateMode::UnscaledTime ? real_delta_us : game_delta_us, speed);
  if (!StepSteady(delta)) {
    StepFull(frame, delta);
    return;
  }
  if (moving_) [[unlikely]]
    ApplyMotion(*controller_);
  if (opacity_clip_)
    SetSteadyOpacity();
  if (sleepable_)
    MaySleep();
}

void Animator::ApplyOpacity(const AnimatorController& controller) {
  const auto curve_of = [&](const AnimatorLayer& data, int state) {
    return CurveOf(controller, data, state);
  };
  const auto at = OpacityOf;
  bool found = false;
  float opacity = 0;
  const size_t count = std::min(layers_.size(), controller.layers.size());
  for (size_t i = 0; i < count; ++i) {
    const Layer& layer = layers_[i];
    const AnimatorLayer& data = controller.layers[i];
    const AnimationClip* const left = curve_of(data, layer.state);
    // During a transition the state entered blends over the one left, or stands alone when the
    // state left has no curve or the transition has no length.
    const AnimationClip* const entered = layer.next >= 0 ? curve_of(data, layer.next) : nullptr;
    if (entered) {
      const float next = at(*entered, layer.next_time_us);
      if (left && layer.transition_length_us > 0) {
        const float value = at(*left, layer.time_us);
        const float t = std::clamp(static_cast<float>(layer.transition_us) /
                                       static_cast<float>(layer.transition_length_us),
                                   0.0f, 1.0f);
        opacity = value + (next - value) * t;
      } else {
        opacity = next;
      }
      found = true;
    } else if (left) {
      opacity = at(*left, layer.time_us);
      found = true;
    }
  }
  if (found)
    SetSpritesOpacity(opacity);
}

namespace {

// Lists the sprites among an object's components, in their order. Kept out of the opacity's
// step, which runs every phase while the list is mostly kept.
[[gnu::noinline]] void ListSprites(const GameObject& object,
                                   std::vector<SpriteRenderer*>& sprites) {
  sprites.clear();
  for (const auto& component : object.components()) {
    if (auto* sprite = ComponentAs<SpriteRenderer>(component.get()))
      sprites.push_back(sprite);
  }
}

}  // namespace

void Animator::SetSpritesOpacity(float opacity) {
  // Set every phase, even to the value of the last: another writer's opacity is overwritten.
  const uint64_t listed_at = ComponentChanges::count();
  const std::vector<SpriteRenderer*>* sprites = sprites_.Find(listed_at);
  if (!sprites) [[unlikely]] {
    std::vector<SpriteRenderer*>& list = sprites_.Renew(listed_at);
    ListSprites(gameObject(), list);
    sprites = &list;
  }
  for (SpriteRenderer* sprite : *sprites)
    sprite->color.a = opacity;
}

}  // namespace engine
