/*
 * Walking is a loop of tweens on the parent transform: the end of one walk starts the next, while
 * this object's animator plays the cheers. A point kills the parent's tweens and so breaks the
 * loop; the count of ended cheers in i is what starts it again.
 */
#include "volleyball/props/c_krab.h"

#include "engine/animation/animator.h"
#include "engine/animation/ease.h"
#include "engine/animation/tween.h"
#include "engine/callback.h"
#include "engine/math/random.h"
#include "engine/objects/game_object.h"
#include "engine/objects/transform.h"

namespace volleyball {
namespace {

constexpr float kWalkSeconds = 2;
constexpr int kCheers = 4;

float Between(float low, float high) {
  // A draw of 0.5 between -6 and -3 gives -4.5.
  return low + (high - low) * engine::Random::Value();
}

}  // namespace

// Lets EndAnim be found by its name as text, so the two spellings must stay the same.
const engine::NamedMethods* C_Krab::namedMethods() const {
  static const engine::NamedMethods methods =
      engine::NamedMethods("C_Krab").Method("EndAnim", &C_Krab::EndAnim);
  return &methods;
}

void C_Krab::f_KrabMove() {
  engine::Transform* walker = transform().parent();
  // The walk moves the parent, so a crab without one never sets off.
  if (!walker)
    return;
  const engine::Vector3 target = {Between(-6, -3), Between(-3.5f, -2.3f), 0};
  walker->localEulerAngles = {0, 0, 0};
  engine::TweenManager::Current()
      .LocalMove(walker, target, kWalkSeconds)
      .SetEase(engine::Ease::Linear)
      .OnComplete(engine::Callback<void()>(this, &C_Krab::f_KrabMove));
}

void C_Krab::f_KrabGol() {
  if (engine::Transform* walker = transform().parent())
    engine::TweenManager::Current().KillTweensOf(walker);
  if (auto* animator = gameObject().GetComponent<engine::Animator>())
    animator->SetTrigger("gol");
}

void C_Krab::EndAnim() {
  ++i;
  if (i != kCheers)
    return;
  f_KrabMove();
  if (auto* animator = gameObject().GetComponent<engine::Animator>())
    animator->SetTrigger("beg");
  i = 0;
}

}  // namespace volleyball
