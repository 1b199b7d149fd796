/*
 * Answers a press by choosing a state name from the object's name and the toggle, then playing it
 * on the animator found at that moment.
 */
#include "story/props/funn_elements.h"

#include "engine/animation/animator.h"
#include "engine/log.h"
#include "engine/objects/game_object.h"

namespace Bomsel {

void Funn_elements::OnMouseDown() {
  auto* animator = gameObject().GetComponent<engine::Animator>();
  const bool lamp = gameObject().name() == "Lampa";
  // The state is picked before the flag flips: with check false the lamp plays "anim" and check
  // turns true, so the next press plays "anim 0".
  const char* state = lamp && check ? "anim 0" : "anim";
  if (lamp)
    check = !check;
  if (animator)
    animator->Play(state);
  else
    engine::Log::Warning("Funn_elements: no animator on " + gameObject().name());
}

}  // namespace Bomsel
