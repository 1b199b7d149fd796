// Lookup of loaded objects by name and of components by type, in one order: creation order.
//
// "Loaded" means every object of every open scene and of the persistent scene. Each lookup says
// whether inactive objects count; an object whose destruction (or an ancestor's) has been asked
// for is gone to every lookup. Copies (engine/objects/clone.h) are made after their originals, so
// an original is found first. A component of an object active in the hierarchy counts as active
// even when it is switched off itself.
//
//   GameObject* door = FindObjectsByName("Door3", FindObjectsInactive::Include).front();
//   for (GameObject* level : FindObjectsByNameContaining("Scene_")) ...
//   for (DropTarget* target : FindObjectsOfType<DropTarget>()) ...
//   ForEachObjectOfType<Marker>(FindObjectsInactive::Exclude, [](Marker& m) { m.seen = true; });
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/objects/game_object.h"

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

// Whether a lookup finds `object`: it is not being destroyed, and is active when only active
// objects count.
bool LookupFinds(const GameObject& object, FindObjectsInactive inactive);
// The loaded objects in creation order, walked without a copy of the list.
const std::vector<std::unique_ptr<GameObject>>& LoadedObjects();

// Visits the components of type T on loaded objects in the order FindObjectsOfType lists them,
// without gathering them: for visits that make and destroy no object or component.
template <class T, class Visit>
void ForEachObjectOfType(FindObjectsInactive inactive, const Visit& visit) {
  for (const auto& object : LoadedObjects()) {
    if (!LookupFinds(*object, inactive))
      continue;
    for (const auto& component : object->components()) {
      if (T* t = ComponentAs<T>(component.get()))
        visit(*t);
    }
  }
}

// The components of type T on loaded objects, by their objects' creation order and then their
// order on the object.
template <class T>
std::vector<T*> FindObjectsOfType(FindObjectsInactive inactive = FindObjectsInactive::Exclude) {
  std::vector<T*> found;
  ForEachObjectOfType<T>(inactive, [&found](T& component) { found.push_back(&component); });
  return found;
}

// The first component of type T on a loaded object that `match` takes, or null: found without a
// list.
template <class T, class Match>
T* FindFirstOfType(FindObjectsInactive inactive, const Match& match) {
  for (const auto& object : LoadedObjects()) {
    if (!match(*object) || !LookupFinds(*object, inactive))
      continue;
    if (T* component = object->GetComponent<T>())
      return component;
  }
  return nullptr;
}

// The first of them, or null: found without a list.
template <class T>
T* FindObjectOfType(FindObjectsInactive inactive = FindObjectsInactive::Exclude) {
  return FindFirstOfType<T>(inactive, [](const GameObject&) { return true; });
}

// The first component of type T on an object named `name`, or null: found without a list.
template <class T>
T* FindObjectOfTypeNamed(std::string_view name, FindObjectsInactive inactive) {
  return FindFirstOfType<T>(inactive,
                            [name](const GameObject& object) { return object.name() == name; });
}

}  // namespace engine
