/*
 * Parts the child clouds to both sides and can put them back. f_Start records the positions that
 * f_ReturnToStartPos needs, so it has to come first.
 */
#include "volleyball/props/c_cloud_effect.h"

#include "engine/animation/ease.h"
#include "engine/animation/tween.h"
#include "engine/callback.h"
#include "engine/objects/transform.h"

namespace volleyball {
namespace {

constexpr float kOpenX = 15;
constexpr float kOpenSeconds = 2;

}  // namespace

void C_CloudEffect::Awake() {
  _startPos.reserve(transform().children().size());
}

void C_CloudEffect::f_Start() {
  _startPos.clear();
  auto& tweens = engine::TweenManager::Current();
  const auto& children = transform().children();
  _startPos.reserve(children.size());
  for (size_t i = 0; i < children.size(); ++i) {
    _startPos.push_back(children[i]->localPosition);
    // Even children go to local x -15, odd ones to 15.
    engine::Tween open = tweens.LocalMoveX(children[i], i % 2 == 0 ? -kOpenX : kOpenX, kOpenSeconds)
                             .SetEase(engine::Ease::Linear);
    // All moves last the same 2 s, so the first child's end stands for all and OnComplete is
    // raised once; without children it is not raised.
    if (i == 0) {
      open.OnComplete(engine::Callback<void()>::Bind(this, [this] {
        if (OnComplete)
          OnComplete.Invoke();
      }));
    }
  }
}

void C_CloudEffect::f_ReturnToStartPos() {
  const auto& children = transform().children();
  // Bounded by both lists, so before f_Start nothing moves.
  for (size_t i = 0; i < children.size() && i < _startPos.size(); ++i)
    children[i]->localPosition = _startPos[i];
}

}  // namespace volleyball
