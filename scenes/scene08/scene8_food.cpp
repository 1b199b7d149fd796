/*
 * Remembers where a food started and how it was drawn, and plays a repeating hint on it while it
 * is wanted.
 */
#include "scenes/scene08/scene8_food.h"

#include "engine/objects/game_object.h"
#include "engine/objects/sprite_renderer.h"

namespace Bomsel {

void Scene8_Food::Awake() {
  controlIsHard = false;
  engine::Transform* helper = transform().Find("Helper");
  animHelper = helper ? helper->gameObject().GetComponent<engine::Animator>() : nullptr;
}

void Scene8_Food::Start() {
  // Keeps the parent transform, not a point, so the place moves along with that parent.
  defaultPosition = transform().parent();
  if (const auto* sprite = gameObject().GetComponent<engine::SpriteRenderer>()) {
    defaultOrderInLayer = sprite->sortingOrder;
    defaulsSortingLayer = sprite->sortingLayerName;
  }
  if (!controlIsHard)
    StartCoroutine(HintLoop());
}

engine::Routine Scene8_Food::HintLoop() {
  while (true) {
    co_yield engine::WaitForSeconds(kHintPeriod);
    // Ends the loop for good: a food that becomes wanted later gets no hints from it.
    if (!isThisWantedFood)
      co_return;
    if (!animHelper)
      continue;
    if (currentState == FoodState::none)
      animHelper->Play("FoodHelper");
    else if (currentState == FoodState::onPodnos || currentState == FoodState::onTablica)
      animHelper->Play("HelperNone");
  }
}

}  // namespace Bomsel
