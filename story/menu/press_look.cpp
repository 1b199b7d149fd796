/*
 * Checks the animator late in each frame and switches the object off once it is in pressedState.
 */
#include "story/menu/press_look.h"

#include "engine/animation/animator.h"
#include "engine/objects/game_object.h"

namespace Bomsel {

void PressLook::LateUpdate() {
  const auto* animator = gameObject().GetComponent<engine::Animator>();
  if (animator && animator->currentStateName() == pressedState)
    gameObject().SetActive(false);
}

}  // namespace Bomsel
