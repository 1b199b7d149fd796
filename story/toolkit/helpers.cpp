#include "story/toolkit/helpers.h"

#include "engine/world.h"

namespace Bomsel {
namespace {

// Every loaded object for which `keep` holds, in creation order.
template <class Keep>
std::vector<engine::GameObject*> Collect(Keep keep) {
  std::vector<engine::GameObject*> found;
  for (const auto& object : engine::World::Current().objects()) {
    if (keep(object->name()))
      found.push_back(object.get());
  }
  return found;
}

}  // namespace

engine::GameObject* Helpers::Find(std::string_view name) {
  for (const auto& object : engine::World::Current().objects()) {
    if (object->name() == name)
      return object.get();
  }
  return nullptr;
}

std::vector<engine::GameObject*> Helpers::FindAll(std::string_view part) {
  return Collect([part](const std::string& name) { return name.find(part) != name.npos; });
}

std::vector<engine::GameObject*> Helpers::Named(std::string_view name) {
  return Collect([name](const std::string& candidate) { return candidate == name; });
}

}  // namespace Bomsel
