/*
 * Pointer events become hover routines and a click event. MouseOverLock lets a repeated over or
 * exit call start nothing new, and ScaleButton's loop watches it to know when its direction is no
 * longer wanted. The base routines end at once; the derived buttons replace them.
 */
#include "volleyball/shell/button.h"

#include <exception>

#include "engine/callback.h"
#include "engine/log.h"
#include "engine/objects/game_object.h"
#include "engine/objects/transform.h"
#include "engine/time/time.h"

namespace volleyball {
namespace {

constexpr float kNear = 0.01f;

}  // namespace

void Button::Awake() {
  OnClick += engine::Callback<void()>::FromLambda([] {});
}

void Button::OnMouseOver() {
  if (MouseOverLock)
    return;
  MouseOverLock = true;
  StartCoroutine(_OnMouseOver());
}

void Button::OnMouseExit() {
  if (!MouseOverLock)
    return;
  MouseOverLock = false;
  StartCoroutine(_OnMouseExit());
}

void Button::OnMouseUpAsButton() {
  // OnClick is set to pass a handler's failure on, so it has to be caught here.
  try {
    OnClick.Invoke();
  } catch (const std::exception&) {
    engine::Log::Error("OnClick Error " + gameObject().name());
  }
}

engine::Routine Button::_OnMouseExit() {
  co_return;
}

engine::Routine Button::_OnMouseOver() {
  co_return;
}

void ScaleButton::Start() {
  _startScale = transform().localScale;
  // A start scale of 2 gives an offset of 0.2, so the targets are 1.8 and 2.2; z is left out of
  // the effect.
  _scleOffset = {_startScale.x / 10, _startScale.y / 10, 0};
}

engine::Routine ScaleButton::ScaleTowards(engine::Vector3 target, bool over) {
  // A routine whose lock value no longer matches ends at its next step, leaving the scale to the
  // opposite one.
  while (MouseOverLock == over && (transform().localScale - target).magnitude() > kNear) {
    // A frame of 0.02 s covers 3 x 0.02 = 6 % of the remaining gap. The steps keep shrinking, so
    // kNear is needed to end the loop.
    transform().localScale = engine::Lerp(transform().localScale, target,
                                          Speed * static_cast<float>(engine::Time::deltaTime()));
    co_yield nullptr;
  }
}

engine::Routine ScaleButton::_OnMouseOver() {
  return ScaleTowards(_startScale - _scleOffset, true);
}

engine::Routine ScaleButton::_OnMouseExit() {
  return ScaleTowards(_startScale + _scleOffset, false);
}

void SpriteButton::Start() {
  _spriteRenderer = gameObject().GetComponent<engine::SpriteRenderer>();
  // The picture found at the start is the one put back when the pointer leaves.
  if (_spriteRenderer)
    _buttonSprite = _spriteRenderer->sprite;
}

engine::Routine SpriteButton::_OnMouseOver() {
  if (_spriteRenderer)
    _spriteRenderer->sprite = SelectButtonSprite;
  co_return;
}

engine::Routine SpriteButton::_OnMouseExit() {
  if (_spriteRenderer)
    _spriteRenderer->sprite = _buttonSprite;
  co_return;
}

}  // namespace volleyball
