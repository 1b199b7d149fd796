// The running engine's components of one type, gathered once and kept while no component comes
// or goes: for the lookups a frame makes every time (the canvases a pointer is routed over, the
// cameras), which would otherwise test every component of every object each frame.
//
// The list follows the objects' creation order and each object's component order; it holds
// disabled and inactive components too, so each caller keeps its own filter. It is good until
// the next component of the type is added or destroyed: read it, don't hold it across game code.
//
//   for (Camera* camera : ComponentsOfType<Camera>()) { ... }
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/objects/component_type.h"
#include "engine/objects/game_object.h"
#include "engine/objects/world.h"

namespace engine {

template <class T>
const std::vector<T*>& ComponentsOfType() {
  struct Cache : World::TypeCache {
    bool Holds(Component& component) const override {
      return ComponentAs<T>(&component) != nullptr;
    }
    std::vector<T*> items;
  };
  World& world = World::Current();
  Cache& cache = static_cast<Cache&>(world.type_cache(
      TypeIdOf<T>(),
      []() -> std::unique_ptr<World::TypeCache> { return std::make_unique<Cache>(); }));
  if (cache.stale) {
    cache.items.clear();
    for (const auto& object : world.objects()) {
      for (const auto& component : object->components()) {
        if (T* t = ComponentAs<T>(component.get()))
          cache.items.push_back(t);
      }
    }
    cache.stale = false;
  }
  return cache.items;
}

}  // namespace engine
