/*
 * Plays the panel button's hint on its own object's animator, and does nothing without one.
 */
#include "scenes/lift/scene3_lift_on_buttons.h"

#include "engine/animation/animator.h"

namespace Bomsel {

void Scene3_Lift_OnButtons::HelperPlayAnim() {
  if (auto* animator = gameObject().GetComponent<engine::Animator>())
    animator->Play("LiftButtonHelper");
}

}  // namespace Bomsel
