// Visits an object's components of one type and those of its descendants without gathering them
// into a list: for changes made in place to each (a sorting order, a layer, a colour) that add or
// remove no component and no child. The order and the rule for inactive objects are those of
// GameObject::GetComponentsInChildren, which a caller that changes the tree keeps using.
//
//   engine::ForEachInChildren<SpriteRenderer>(object, /*include_inactive=*/true,
//                                             [](SpriteRenderer& sprite) { ++sprite.sortingOrder;
//                                             });
#pragma once

#include "engine/component_type.h"
#include "engine/game_object.h"
#include "engine/transform.h"

namespace engine {

template <class T, class Visit>
void ForEachInChildren(const GameObject& object, bool include_inactive, const Visit& visit) {
  if (!include_inactive && !object.activeInHierarchy())
    return;
  for (const auto& component : object.components()) {
    if (T* t = ComponentAs<T>(component.get()))
      visit(*t);
  }
  for (const Transform* child : object.transform().children())
    ForEachInChildren<T>(child->gameObject(), include_inactive, visit);
}

}  // namespace engine
