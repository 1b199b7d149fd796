#include "framework/ui/ordered_game_object.h"

#include "engine/objects/game_object.h"

namespace Kelvo {

void OrderedGameObject::OnVisibilityChanged(bool visible) {
  // The engine runs OnEnable and OnDisable inside SetActive, so the flag covers exactly them.
  ignoreNext = true;
  gameObject().SetActive(visible);
  ignoreNext = false;
}

void OrderedGameObject::OnEnable() {
  if (!ignoreNext)
    OrderedViewsManager::AddView(this, order);
}

void OrderedGameObject::OnDisable() {
  if (!ignoreNext)
    OrderedViewsManager::RemoveView(this);
}

void OrderedGameObject::OnDestroy() {
  OrderedViewsManager::RemoveView(this);
}

}  // namespace Kelvo
