#include "story/toolkit/helpers.h"

#include "engine/lookup.h"

namespace Bomsel {

engine::GameObject* Helpers::Find(std::string_view name) {
  return engine::FindObjectByName(name, engine::FindObjectsInactive::Include);
}

engine::GameObject* Helpers::FindInSceneOf(const engine::GameObject& of, std::string_view name) {
  for (engine::GameObject* object : Named(name)) {
    if (object->scene() == of.scene())
      return object;
  }
  return nullptr;
}

std::vector<engine::GameObject*> Helpers::FindAll(std::string_view part) {
  return engine::FindObjectsByNameContaining(part, engine::FindObjectsInactive::Include);
}

std::vector<engine::GameObject*> Helpers::Named(std::string_view name) {
  return engine::FindObjectsByName(name, engine::FindObjectsInactive::Include);
}

}  // namespace Bomsel
