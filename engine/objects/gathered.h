// Lists that a component gathers from its object's tree in the middle of a level (the sprites
// under it, what each had on its first frame), for the game's thread: their room comes from
// blocks the engine hands out again and again, so gathering one in a frame that makes nothing
// takes nothing from the heap. In every other respect a std::vector.
//
//   engine::Gathered<engine::Handle<engine::SpriteRenderer>> sprites =
//       engine::HandlesInChildren<engine::SpriteRenderer>(*go, /*include_inactive=*/true);
//   for (const auto& sprite : sprites) if (auto* live = sprite.get()) live->color.a = alpha;
#pragma once

#include <cstddef>
#include <vector>

#include "engine/memory/kept_blocks.h"
#include "engine/objects/game_object.h"
#include "engine/objects/object.h"

namespace engine {

template <class T>
using Gathered = std::vector<T, KeptAllocator<T>>;

// Handles to the components of type T of `object` and of its descendants, in the order
// GetComponentsInChildren lists them and with its rule for inactive objects; the list takes its
// room once.
template <class T>
Gathered<Handle<T>> HandlesInChildren(const GameObject& object, bool include_inactive) {
  size_t count = 0;
  ForEachInChildren<T>(object, include_inactive, [&count](T&) { ++count; });
  Gathered<Handle<T>> handles;
  handles.reserve(count);
  ForEachInChildren<T>(object, include_inactive,
                       [&handles](T& component) { handles.emplace_back(&component); });
  return handles;
}

}  // namespace engine
