/*
 * Looks objects up by name with inactive ones included, leaving two searches to the engine and
 * walking the loaded objects itself for the one bound to a scene.
 */
#include "story/toolkit/helpers.h"

#include "engine/objects/lookup.h"

namespace Bomsel {

engine::GameObject* Helpers::Find(std::string_view name) {
  return engine::FindObjectByName(name, engine::FindObjectsInactive::Include);
}

engine::GameObject* Helpers::FindInSceneOf(const engine::GameObject& of, std::string_view name) {
  for (const auto& object : engine::LoadedObjects()) {
    if (object->name() == name && object->scene() == of.scene() &&
        engine::LookupFinds(*object, engine::FindObjectsInactive::Include))
      return object.get();
  }
  return nullptr;
}

std::vector<engine::GameObject*> Helpers::FindAll(std::string_view part) {
  return engine::FindObjectsByNameContaining(part, engine::FindObjectsInactive::Include);
}

}  // namespace Bomsel
