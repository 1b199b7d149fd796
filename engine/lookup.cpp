/*
 * Answers each search by walking the current world's object list in order, putting the name test
 * and LookupFinds to the objects. The searches that return lists share one filter, while the
 * single search stops at its first hit. The pointers handed out own nothing: the world's list
 * holds the objects.
 */
#include "engine/objects/lookup.h"

#include "engine/objects/world.h"

namespace engine {
namespace {

// Whether its destruction, or an ancestor's, has been asked for.
bool Dying(const GameObject& object) {
  // The flag is read at each level up to the root, so a child counts as dying when only its
  // grandparent was asked to go.
  for (const Transform* t = &object.transform(); t; t = t->parent()) {
    if (t->gameObject().destroy_requested())
      return true;
  }
  return false;
}

template <class Match>
std::vector<GameObject*> Collect(FindObjectsInactive inactive, Match&& match) {
  std::vector<GameObject*> found;
  // The match first: it is the cheapest test and the one most objects fail.
  for (const auto& object : World::Current().objects()) {
    if (match(*object) && LookupFinds(*object, inactive))
      found.push_back(object.get());
  }
  return found;
}

}  // namespace

bool LookupFinds(const GameObject& object, FindObjectsInactive inactive) {
  if (Dying(object))
    return false;
  return inactive == FindObjectsInactive::Include || object.activeInHierarchy();
}

// This is the world's own vector, so adding or removing objects during a walk can invalidate the
// caller's iterators.
const std::vector<std::unique_ptr<GameObject>>& LoadedObjects() {
  return World::Current().objects();
}

std::vector<GameObject*> FindAllObjects(FindObjectsInactive inactive) {
  return Collect(inactive, [](const GameObject&) { return true; });
}

std::vector<GameObject*> FindObjectsByName(std::string_view name, FindObjectsInactive inactive) {
  return Collect(inactive, [&](const GameObject& o) { return o.name() == name; });
}

GameObject* FindObjectByName(std::string_view name, FindObjectsInactive inactive) {
  for (const auto& object : World::Current().objects()) {
    if (object->name() == name && LookupFinds(*object, inactive))
      return object.get();
  }
  return nullptr;
}

std::vector<GameObject*> FindObjectsByNameContaining(std::string_view text,
                                                     FindObjectsInactive inactive) {
  // An empty `text` is found at position 0 of every name, so it leaves the choice to LookupFinds
  // alone.
  return Collect(inactive,
                 [&](const GameObject& o) { return o.name().find(text) != std::string::npos; });
}

}  // namespace engine
