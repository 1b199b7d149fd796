// Lookup of loaded objects by name and of components by type, in one order: creation order.
//
// "Loaded" means every object of every open scene and of the persistent scene. Each lookup says
// whether inactive objects count; an object whose destruction (or an ancestor's) has been asked
// for is gone to every lookup. Copies (engine/clone.h) are made after their originals, so an
// original is found first. A component of an object active in the hierarchy counts as active even
// when it is switched off itself.
//
//   GameObject* door = FindObjectsByName("Door3", FindObjectsInactive::Include).front();
//   for (GameObject* level : FindObjectsByNameContaining("Scene_")) ...
//   for (DropTarget* target : FindObjectsOfType<DropTarget>()) ...
#pragma once

#include <string_view>
#include <vector>

#include "engine/game_object.h"

namespace engine {

enum class FindObjectsInactive { Exclude, Include };

// Every loaded object, in creation order.
std::vector<GameObject*> FindAllObjects(FindObjectsInactive inactive);
// The objects whose name equals `name`.
std::vector<GameObject*> FindObjectsByName(std::string_view name, FindObjectsInactive inactive);
// The first of them, or null: found without a list.
GameObject* FindObjectByName(std::string_view name, FindObjectsInactive inactive);
// The objects whose name contains `text` anywhere.
std::vector<GameObject*> FindObjectsByNameContaining(std::string_view text,
                                                     FindObjectsInactive inactive);

// The components of type T on loaded objects, by their objects' creation order and then their
// order on the object.
template <class T>
std::vector<T*> FindObjectsOfType(FindObjectsInactive inactive = FindObjectsInactive::Exclude) {
  std::vector<T*> found;
  for (GameObject* object : FindAllObjects(inactive)) {
    for (T* component : object->GetComponents<T>())
      found.push_back(component);
  }
  return found;
}

// The first of them, or null.
template <class T>
T* FindObjectOfType(FindObjectsInactive inactive = FindObjectsInactive::Exclude) {
  for (GameObject* object : FindAllObjects(inactive)) {
    if (T* component = object->GetComponent<T>())
      return component;
  }
  return nullptr;
}

}  // namespace engine
