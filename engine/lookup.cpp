#include "engine/lookup.h"

#include "engine/world.h"

namespace engine {
namespace {

// Whether its destruction, or an ancestor's, has been asked for.
bool Dying(const GameObject& object) {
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
    if (!match(*object) || Dying(*object))
      continue;
    if (inactive == FindObjectsInactive::Exclude && !object->activeInHierarchy())
      continue;
    found.push_back(object.get());
  }
  return found;
}

}  // namespace

std::vector<GameObject*> FindAllObjects(FindObjectsInactive inactive) {
  return Collect(inactive, [](const GameObject&) { return true; });
}

std::vector<GameObject*> FindObjectsByName(std::string_view name, FindObjectsInactive inactive) {
  return Collect(inactive, [&](const GameObject& o) { return o.name() == name; });
}

std::vector<GameObject*> FindObjectsByNameContaining(std::string_view text,
                                                     FindObjectsInactive inactive) {
  return Collect(inactive,
                 [&](const GameObject& o) { return o.name().find(text) != std::string::npos; });
}

}  // namespace engine
