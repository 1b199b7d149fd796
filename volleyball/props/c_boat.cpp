/*
 * Sails by chained tweens: each leg's end turns the boat and starts the next leg, so no per-frame
 * update is needed.
 */
#include "volleyball/props/c_boat.h"

#include "engine/animation/ease.h"
#include "engine/animation/tween.h"
#include "engine/callback.h"
#include "engine/math/random.h"
#include "engine/objects/transform.h"

namespace volleyball {

void C_Boat::f_Move() {
  const int x = side == Side::Right ? bounds.maxX : bounds.minX;
  const int seconds = engine::Random::Range(16, 24);
  engine::TweenManager::Current()
      .LocalMoveX(&transform(), static_cast<float>(x), static_cast<float>(seconds))
      .SetEase(engine::Ease::Linear)
      .OnComplete(engine::Callback<void()>::Bind(this, [this] {
        // side must change before f_Move reads it, or the next leg would aim at the end just
        // reached.
        f_Rotate();
        side = side == Side::Right ? Side::Left : Side::Right;
        f_Move();
      }));
}

void C_Boat::f_Rotate() {
  transform().localEulerAngles.y += 180;
}

}  // namespace volleyball
